#pragma once
// Registers the built-in icons (":/Icons/") and documents (":/Docs/").
// The resources live in a static library, so every executable calls this once.

void initKivoResources();

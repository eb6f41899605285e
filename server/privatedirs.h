#pragma once
// Folders the server creates for itself: owner-only, parents included.

#include <string>

// mkdir -p with mode 0700 for each folder it creates; false with the reason in *error.
bool makePrivateDirs(const std::string& path, std::string* error);

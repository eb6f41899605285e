#pragma once
// Replaces a file atomically: temporary in the same folder, every write checked,
// flushed to disk, renamed over the old file, folder synced. A failure at any
// point leaves the old file whole.

#include <QByteArray>
#include <QString>

// true on success; *error (if given) receives the reason on failure.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);

#pragma once
// Many files replaced as one batch, each as safely as writeFileAtomically does but with
// one flush to disk for all of them instead of two per file: every file is written to a
// temporary beside it, the temporaries reach the disk together, then each is renamed
// over its file and each folder is synced once. After a crash at any point every file
// is whole, old or new; temporaries of an interrupted batch end in ".XXXXXX".

#include <QByteArray>
#include <QString>
#include <QVector>

class AtomicFileBatch
{
public:
    struct Failure
    {
        QString path;
        QString error;
    };

    AtomicFileBatch() = default;
    // Removes the temporaries not yet renamed.
    ~AtomicFileBatch();
    AtomicFileBatch(const AtomicFileBatch&) = delete;
    AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;

    // Writes data to a new temporary (mode 0600) beside path; false with the reason
    // when it cannot, leaving nothing behind.
    [[nodiscard]] bool add(const QString& path, const QByteArray& data, QString* error = nullptr);
    int pending() const { return m_entries.size(); }

    // Flushes the temporaries, renames each over its path, syncs the folders. The files
    // not replaced, with the reason (their old contents stay); empty when all were.
    QVector<Failure> commit();

    // Drops the temporaries: nothing is replaced.
    void cancel();

private:
    struct Entry
    {
        QString path;
        QByteArray temporary; // encoded file name
    };
    QVector<Entry> m_entries;
};

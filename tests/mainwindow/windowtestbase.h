#pragma once
// What the main-window tests share: a vault whose key material is made once from
// fixed entropy and written into a fresh temporary data folder for every test, the
// scripted prompter, and clicks on the window's trees.

#include "crypto/keyhierarchy.h"
#include "mainwindow/mainwindow.h"
#include "tests/common/recordingprompter.h"
#include "vault/keyfiles.h"
#include "vault/vaultlocation.h"

#include <QApplication>
#include <QClipboard>
#include <QObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class WindowTestBase : public QObject
{
protected:
    // For initTestCase: test-mode paths, key material from the entropy bytes
    // (i * factor + offset) & 0xff, and the prompter installed.
    void createVault(const QString& password, int factor, int offset)
    {
        QStandardPaths::setTestModeEnabled(true);
        setApplicationIdentity();
        // Fixed entropy: the same vault keys on every run.
        QByteArray entropy;
        for (int i = 0; i < 1024; ++i)
            entropy.append(char((i * factor + offset) & 0xff));
        QCOMPARE(createCryptoObjects(entropy, password, &m_objects), 0);
        m_storageKey = storageKeyFrom(m_objects.dbkContent, m_objects.masterKey);
        QCOMPARE(m_storageKey.size(), 32);
        Prompter::setInstance(&m_prompter);
    }

    // For init: a fresh data folder holding the key files; the prompter and clipboard emptied.
    void openDataFolder()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        setDataFolderOverride(m_dir->path());
        QString error;
        QCOMPARE(
            writeKeyFiles(dataFolderPath(), m_objects.dbkContent, m_objects.vkContent, m_objects.rs1Content, &error),
            0);
        m_prompter.reset();
        QApplication::clipboard()->clear();
    }

    // For cleanup.
    void closeDataFolder()
    {
        setDataFolderOverride(QString());
        m_dir.reset();
    }

    // Shows the window; what it said while opening (a new settings file) is not under test.
    void showWindow(MainWindow* w)
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("window not exposed");
        m_prompter.messages.clear();
        m_prompter.titles.clear();
    }

    QTreeWidgetItem* findItem(QTreeWidget* tree, const QString& text)
    {
        const auto found = tree->findItems(text, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.first();
    }

    void click(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    // The cards the list shows, in its order.
    QStringList listedDescriptions(MainWindow* w)
    {
        auto* tree = w->findChild<QTreeWidget*>(QStringLiteral("CardsTree"));
        QStringList out;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (!tree->topLevelItem(i)->data(0, Qt::UserRole).toString().isEmpty())
                out << tree->topLevelItem(i)->text(0);
        }
        return out;
    }

    CryptoObjects m_objects;
    QByteArray m_storageKey;
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingPrompter m_prompter;
};

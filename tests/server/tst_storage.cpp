// The storage interface, the same on SQLite and on PostgreSQL: accounts, key sets that
// retire, transaction ids, cards with their sequence, cascading deletes, reopening.

#include "tests/server/servicefixture.h"

#include <QtTest>

class TestStorage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Storage> m_store;
    int64_t m_alice = 0;

    CardRow card(const std::string& id, const std::string& tm, const std::string& val)
    {
        // The size follows the value's length, and the hash is built from the value, so different
        // values get different hashes.
        CardRow c;
        c.cardId = id;
        c.tm = tm;
        c.val = val;
        c.size = int64_t(val.size());
        c.hash = "h" + val;
        return c;
    }

private slots:
    void init()
    {
        setServerLogEnabled(false);
        // One temporary directory serves every test function. Removing the SQLite files before
        // open() makes each test start from an empty database; when they do not exist, the removal
        // does nothing.
        m_store = makeTestStorage(m_dir.path(), true);
        QVERIFY(m_store);
        for (const char* name : {"sync.db", "sync.db-wal", "sync.db-shm"})
            QFile::remove(m_dir.filePath(name));
        QCOMPARE(m_store->open(), int(STORE_OK));
        QCOMPARE(m_store->addAccount("alice", "hash-a"), int(STORE_OK));
        AccountRow a;
        QCOMPARE(m_store->findAccount("alice", &a), int(STORE_OK));
        m_alice = a.id;
    }

    void accounts()
    {
        // A second account with the same name is refused, and the first one's hash stays until
        // setPassword.
        QCOMPARE(m_store->addAccount("alice", "other"), int(STORE_EXISTS));
        QCOMPARE(m_store->setPassword("alice", "hash-b"), int(STORE_OK));
        QCOMPARE(m_store->setPassword("bob", "x"), int(STORE_NOT_FOUND));
        AccountRow a;
        QCOMPARE(m_store->findAccount("alice", &a), int(STORE_OK));
        QCOMPARE(a.passwordHash, std::string("hash-b"));
        // Account lookup is case-sensitive.
        QCOMPARE(m_store->findAccount("ALICE", &a), int(STORE_NOT_FOUND));
        QCOMPARE(m_store->deleteAccount("bob"), int(STORE_NOT_FOUND));
        QCOMPARE(m_store->ping(), int(STORE_OK));
    }

    void keySetsRetire()
    {
        KeySetRow k;
        QCOMPARE(m_store->currentKeySet(m_alice, &k), int(STORE_NOT_FOUND));
        KeySetRow first{0, "enc1", "rs1", "ch", "d1", "dk1", "20240101000000"};
        KeySetRow second{0, "enc2", "rs2", "ch", "d1", "dk2", "20240102000000"};
        // The first key set is current and so not retired. Adding a second one makes it current
        // and retires the first.
        QCOMPARE(m_store->addKeySet(m_alice, first), int(STORE_OK));
        bool retired = true;
        QCOMPARE(m_store->isRetiredKeySet(m_alice, "enc1", &retired), int(STORE_OK));
        QVERIFY(!retired);
        QCOMPARE(m_store->addKeySet(m_alice, second), int(STORE_OK));
        QCOMPARE(m_store->currentKeySet(m_alice, &k), int(STORE_OK));
        QCOMPARE(k.encDbrrk, std::string("enc2"));
        QCOMPARE(k.responseKkDigest, std::string("dk2"));
        QCOMPARE(m_store->isRetiredKeySet(m_alice, "enc1", &retired), int(STORE_OK));
        QVERIFY(retired);
        QCOMPARE(m_store->isRetiredKeySet(m_alice, "enc2", &retired), int(STORE_OK));
        QVERIFY(!retired);
    }

    void transactionIdsAreUsedOnce()
    {
        QCOMPARE(m_store->useTransactionId(m_alice, "111", "20240101000000", "20231201000000"), int(STORE_OK));
        // The same trid within the window is refused: first use on 20240101, pruning mark
        // 20231201.
        QCOMPARE(m_store->useTransactionId(m_alice, "111", "20240101000100", "20231201000000"), int(STORE_EXISTS));
        // Forgotten once older than the pruning mark.
        QCOMPARE(m_store->useTransactionId(m_alice, "111", "20240301000000", "20240201000000"), int(STORE_OK));
    }

    void cardsCarryTheAccountSequence()
    {
        CardRow a = card("A", "20240101000000", "one");
        CardRow b = card("B", "20240101000000", "two");
        QCOMPARE(m_store->putCard(m_alice, &a), int(STORE_OK));
        QCOMPARE(m_store->putCard(m_alice, &b), int(STORE_OK));
        // Sequence numbers come from one counter per account, so rewriting card A gives it a value
        // above B's.
        QVERIFY(b.seq > a.seq);
        CardRow a2 = card("A", "20240102000000", "one, changed");
        QCOMPARE(m_store->putCard(m_alice, &a2), int(STORE_OK));
        QVERIFY(a2.seq > b.seq);
        int64_t max = 0;
        QCOMPARE(m_store->maxSeq(m_alice, &max), int(STORE_OK));
        QCOMPARE(max, a2.seq);

        std::vector<CardRow> rows;
        QCOMPARE(m_store->listCards(m_alice, &rows), int(STORE_OK));
        // Two rows, not three: a rewrite replaces the card. The list is in sequence order (B, then
        // A) and omits the values.
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].cardId, std::string("B"));
        QCOMPARE(rows[1].cardId, std::string("A"));
        QVERIFY(rows[1].val.empty());

        CardRow got;
        QCOMPARE(m_store->findCard(m_alice, "A", true, &got), int(STORE_OK));
        QCOMPARE(got.val, std::string("one, changed"));
        // "one, changed" is 12 bytes, matching the size card() stored.
        QCOMPARE(got.size, int64_t(12));
        // With false, findCard returns the row without its value.
        QCOMPARE(m_store->findCard(m_alice, "A", false, &got), int(STORE_OK));
        QVERIFY(got.val.empty());
        QCOMPARE(m_store->findCard(m_alice, "C", true, &got), int(STORE_NOT_FOUND));

        // A deletion is stored as a tombstone row that keeps the card id, with an empty value.
        CardRow tomb = card("B", "20240103000000", "");
        tomb.deleted = true;
        QCOMPARE(m_store->putCard(m_alice, &tomb), int(STORE_OK));
        QCOMPARE(m_store->findCard(m_alice, "B", true, &got), int(STORE_OK));
        QVERIFY(got.deleted);
        QVERIFY(got.val.empty());
        // A card for an account that is gone is refused, not stored.
        CardRow stray = card("Z", "20240101000000", "z");
        QCOMPARE(m_store->putCard(m_alice + 1000, &stray), int(STORE_NOT_FOUND));
    }

    void devices()
    {
        DeviceRow d;
        QCOMPARE(m_store->findDevice(m_alice, "APP", &d), int(STORE_NOT_FOUND));
        d.accountId = m_alice;
        d.appId = "APP";
        d.lastSeq = 7;
        d.lastTrid = "123";
        d.resend = true;
        // saveDevice both creates and updates. The second save changes lastSeq and keeps lastTrid
        // and resend.
        QCOMPARE(m_store->saveDevice(d), int(STORE_OK));
        d.lastSeq = 9;
        QCOMPARE(m_store->saveDevice(d), int(STORE_OK));
        DeviceRow got;
        QCOMPARE(m_store->findDevice(m_alice, "APP", &got), int(STORE_OK));
        QCOMPARE(got.lastSeq, int64_t(9));
        QCOMPARE(got.lastTrid, std::string("123"));
        QVERIFY(got.resend);
    }

    void deletingAnAccountTakesEverythingAndReopenKeepsTheRest()
    {
        QCOMPARE(m_store->addAccount("bob", "hash"), int(STORE_OK));
        AccountRow bob;
        QCOMPARE(m_store->findAccount("bob", &bob), int(STORE_OK));
        // The same card id is used in both accounts, so deleting bob's account must not touch
        // alice's card A.
        CardRow c = card("A", "20240101000000", "alice's");
        QCOMPARE(m_store->putCard(m_alice, &c), int(STORE_OK));
        c = card("A", "20240101000000", "bob's");
        QCOMPARE(m_store->putCard(bob.id, &c), int(STORE_OK));
        QCOMPARE(m_store->addKeySet(bob.id, KeySetRow{0, "e", "r", "c", "d", "k", "20240101000000"}), int(STORE_OK));
        QCOMPARE(m_store->deleteAccount("bob"), int(STORE_OK));
        CardRow got;
        // Bob's cards and key sets go with his account.
        QCOMPARE(m_store->findCard(bob.id, "A", true, &got), int(STORE_NOT_FOUND));
        KeySetRow k;
        QCOMPARE(m_store->currentKeySet(bob.id, &k), int(STORE_NOT_FOUND));

        m_store.reset();
        // Reopens the same directory; alice's data written before the reset must still be there.
        m_store = makeTestStorage(m_dir.path(), false);
        QCOMPARE(m_store->open(), int(STORE_OK)); // the schema is there: nothing to migrate
        QCOMPARE(m_store->findCard(m_alice, "A", true, &got), int(STORE_OK));
        QCOMPARE(got.val, std::string("alice's"));
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"

// The protocol's server side driven in-process: key sets, password changes, card
// exchange and the conflict rule, two devices, vanished clients, replays.

#include "tests/server/servicefixture.h"

#include <QtTest>

// Drives the sync service in-process through ServiceFixture; SyncDriver objects play the devices
// of one account, and each test checks what the drivers and the server's storage hold afterwards.
class TestSyncService : public QObject
{
    Q_OBJECT

private:
    // Made anew in init, so every test starts with a fresh service holding only the one account
    // the fixture adds.
    std::unique_ptr<ServiceFixture> fx;
    // Turns an age in seconds into a driver time stamp that far in the past: ts(30) is
    // driverStamp(-30000), 30 s before now. A larger argument is an older change.
    std::string ts(int secondsAgo) { return driverStamp(-int64_t(secondsAgo) * 1000); }

private slots:
    void init()
    {
        fx = std::make_unique<ServiceFixture>();
        QVERIFY(fx->start());
        QVERIFY(fx->addUser("alice", "sync-pass"));
    }

    void firstDeviceRegistersKeysAndSecondReceivesCards()
    {
        auto a = fx->device("APP-A");
        a->createVault("master one");
        a->putCard("0123456789ABCDEF0123456789ABCDEF", "card one", ts(30));
        a->putCard("11111111111111111111111111111111", "card two", ts(20));
        DriverResult r = a->sync();
        QCOMPARE(r.err, 0);
        QCOMPARE(r.uploaded, 2);
        // After a successful upload the card's command field reads 'S'.
        QCOMPARE(a->cards.at("0123456789ABCDEF0123456789ABCDEF").command, 'S');

        auto b = fx->device("APP-B");
        // Copying a's keys means b already holds the account's key set, so no password is asked.
        b->copyKeysFrom(*a);
        r = b->sync();
        QCOMPARE(r.err, 0);
        QVERIFY(!r.passwordAsked);
        QCOMPARE(r.downloaded, 2);
        QCOMPARE(b->cardContent("0123456789ABCDEF0123456789ABCDEF"), std::string("card one"));
        QCOMPARE(b->cardContent("11111111111111111111111111111111"), std::string("card two"));

        // Nothing new: a second sync moves nothing down.
        r = b->sync();
        QCOMPARE(r.err, 0);
        QCOMPARE(r.downloaded, 0);
    }

    void deviceWithOwnVaultJoinsAfterTypingThePassword()
    {
        auto a = fx->device("APP-A");
        a->createVault("master one");
        a->putCard("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "from a", ts(30));
        QCOMPARE(a->sync().err, 0);

        auto b = fx->device("APP-B");
        b->createVault("master one"); // same password, other first use: other keys
        b->putCard("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", "from b", ts(10));
        int asked = 0;
        // Counts prompts, so the test can show the password is asked only on the sync that meets
        // the other key set.
        b->askPassword = [&] {
            ++asked;
            return std::string("master one");
        };
        DriverResult r = b->sync();
        QCOMPARE(r.err, 0);
        QVERIFY(r.keysChanged);
        QCOMPARE(asked, 1);
        // Equal encrypted keys show b has taken the key set a registered first, while its own card
        // stays readable.
        QCOMPARE(b->encDbrrk(), a->encDbrrk());
        QCOMPARE(b->cardContent("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"), std::string("from b"));

        // The second sync asks nothing more and brings down a's card; a's next sync then gets b's.
        r = b->sync();
        QCOMPARE(r.err, 0);
        QCOMPARE(asked, 1);
        QCOMPARE(b->cardContent("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"), std::string("from a"));
        QCOMPARE(a->sync().err, 0);
        QCOMPARE(a->cardContent("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"), std::string("from b"));
    }

    void wrongMasterPasswordIsAskedOnceThenRefused()
    {
        auto a = fx->device("APP-A");
        a->createVault("master one");
        QCOMPARE(a->sync().err, 0);
        auto b = fx->device("APP-B");
        b->createVault("something else");
        b->askPassword = [] { return std::string("not it"); };
        const DriverResult r = b->sync();
        // A password that does not open the account's key set ends the sync with -10 after one
        // prompt, and b keeps its own keys.
        QCOMPARE(r.err, -10);
        QVERIFY(r.passwordAsked);
        QVERIFY(!r.keysChanged);
        // The account's key set is untouched.
        auto c = fx->device("APP-C");
        c->copyKeysFrom(*a);
        const DriverResult rc = c->sync();
        QCOMPARE(rc.err, 0);
        QVERIFY(!rc.passwordAsked);
    }

    void masterPasswordChangeReachesEveryDevice()
    {
        auto a = fx->device("APP-A");
        a->createVault("old master");
        a->putCard("CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC", "shared", ts(60));
        QCOMPARE(a->sync().err, 0);
        auto b = fx->device("APP-B");
        b->copyKeysFrom(*a);
        b->putCard("DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD", "b only", ts(50));
        QCOMPARE(b->sync().err, 0);
        auto stale = fx->device("APP-C");
        stale->copyKeysFrom(*b); // a third device, still on the old password

        a->changeMasterPassword("new master");
        // The device that changed the password uploads the new set without being asked.
        DriverResult r = a->sync();
        QCOMPARE(r.err, 0);
        QVERIFY(!r.passwordAsked);

        int asked = 0;
        b->askPassword = [&] {
            ++asked;
            return std::string("new master");
        };
        // b, still on the old set, is asked once for the new password and takes over a's set.
        r = b->sync();
        QCOMPARE(r.err, 0);
        QVERIFY(r.keysChanged);
        QCOMPARE(asked, 1);
        QCOMPARE(b->encDbrrk(), a->encDbrrk());
        r = b->sync();
        QCOMPARE(r.err, 0);
        QCOMPARE(asked, 1);
        QCOMPARE(b->cardContent("CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC"), std::string("shared"));
        QCOMPARE(b->cardContent("DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"), std::string("b only"));

        // The old password no longer opens the new set, and the old set is not taken back.
        stale->askPassword = [] { return std::string("old master"); };
        r = stale->sync();
        QCOMPARE(r.err, -10);
        QVERIFY(!r.keysChanged);
        // a still syncs, so the refused stale device did not put its old set back.
        QCOMPARE(a->sync().err, 0);
    }

    void editsAndDeletesTravel()
    {
        const std::string x = "0000000000000000000000000000000A";
        const std::string y = "0000000000000000000000000000000B";
        auto a = fx->device("APP-A");
        a->createVault("m");
        a->putCard(x, "x1", ts(100));
        a->putCard(y, "y1", ts(100));
        QCOMPARE(a->sync().err, 0);
        auto b = fx->device("APP-B");
        b->copyKeysFrom(*a);
        QCOMPARE(b->sync().err, 0);

        // ts(50) is newer than the first edit at ts(100), so both the edit and the delete stand.
        a->putCard(x, "x2", ts(50));
        a->deleteCard(y, ts(50));
        QCOMPARE(a->sync().err, 0);
        // A deleted card is dropped from the driver's list after the sync.
        QVERIFY(!a->cards.count(y));

        DriverResult r = b->sync();
        QCOMPARE(r.err, 0);
        QCOMPARE(b->cardContent(x), std::string("x2"));
        QVERIFY(!b->cards.count(y));

        // A later change on a deleted card brings it back; an older one does not.
        auto c = fx->device("APP-C");
        c->copyKeysFrom(*a);
        // c starts from an empty entry for y and forces its command to 'C' before each sync. The
        // first change is stamped 80 s ago, older than the delete 50 s ago, so it loses and c ends
        // without y.
        c->cards[y] = DriverCard();
        c->putCard(y, "y old", ts(80));
        c->cards[y].command = 'C';
        r = c->sync();
        QCOMPARE(r.err, 0);
        QVERIFY(!c->cards.count(y));
        // 10 s ago is newer than the delete, so this change brings y back, and b receives it.
        c->putCard(y, "y new", ts(10));
        c->cards[y].command = 'C';
        QCOMPARE(c->sync().err, 0);
        QCOMPARE(b->sync().err, 0);
        QCOMPARE(b->cardContent(y), std::string("y new"));
    }

    void conflictNewestWins_data()
    {
        // Ages are seconds before now, so the smaller age is the newer change; an empty expected
        // value means the card ends deleted. In the first row a edits 60 s ago and b 30 s ago, so
        // b's text wins.
        QTest::addColumn<int>("aAge");
        QTest::addColumn<int>("bAge");
        QTest::addColumn<bool>("bDeletes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("later edit on B wins") << 60 << 30 << false << "b";
        QTest::newRow("later edit on A wins") << 30 << 60 << false << "a";
        QTest::newRow("later delete on B wins") << 60 << 30 << true << "";
        QTest::newRow("older delete on B loses") << 30 << 60 << true << "a";
    }

    void conflictNewestWins()
    {
        QFETCH(int, aAge);
        QFETCH(int, bAge);
        QFETCH(bool, bDeletes);
        QFETCH(QString, expected);
        const std::string id = "ABCDEF0123456789ABCDEF0123456789";
        auto a = fx->device("APP-A");
        a->createVault("m");
        a->putCard(id, "base", ts(200));
        QCOMPARE(a->sync().err, 0);
        auto b = fx->device("APP-B");
        b->copyKeysFrom(*a);
        QCOMPARE(b->sync().err, 0);

        a->putCard(id, "a", ts(aAge));
        if (bDeletes)
            b->deleteCard(id, ts(bAge));
        else
            b->putCard(id, "b", ts(bAge));
        // a, then b, then a again, so both devices end with the server's final state whichever
        // change won.
        QCOMPARE(a->sync().err, 0);
        QCOMPARE(b->sync().err, 0);
        QCOMPARE(a->sync().err, 0);
        for (SyncDriver* d : {a.get(), b.get()}) {
            if (expected.isEmpty())
                QVERIFY(!d->cards.count(id));
            else
                QCOMPARE(QString::fromStdString(d->cardContent(id)), expected);
        }
        CardRow row;
        // Reads the server's own row for the card and checks that its deleted flag agrees with the
        // outcome.
        QCOMPARE(fx->storage->findCard(1, id, true, &row), int(STORE_OK));
        QCOMPARE(row.deleted, expected.isEmpty());
    }

    void replayedTransactionIdIsRefused()
    {
        auto a = fx->device("APP-A");
        a->createVault("m");
        // Pinning the transaction id makes the second sync send the same id as the first; the
        // server refuses it with 78 at the first step.
        a->fixedTrid = std::to_string(systemNowMs()) + "1234";
        QCOMPARE(a->sync().err, 0);
        const DriverResult r = a->sync();
        QCOMPARE(r.err, 78);
        QCOMPARE(r.failedStep, std::string("STEP11"));
    }

    void secondDeviceWaitsWhileFirstSyncs()
    {
        auto a = fx->device("APP-A");
        a->createVault("m");
        for (int i = 0; i < 3; ++i)
            a->putCard(randomCardId(), "card " + std::to_string(i), ts(10));
        auto b = fx->device("APP-B");
        b->copyKeysFrom(*a);
        b->putCard(randomCardId(), "from b", ts(5));
        int bErr = -99;
        // While a is at STEP31, b tries a whole sync; the -99 start value makes the hook run b
        // only on the first STEP31. Returning true lets a carry on.
        a->beforeStep = [&](const std::string& oper) {
            if (oper == "STEP31" && bErr == -99)
                bErr = b->sync().err;
            return true;
        };
        QCOMPARE(a->sync().err, 0);
        // b was turned away with 80 while a's sync was open, and afterwards succeeds with a's
        // three cards and its own.
        QCOMPARE(bErr, 80);
        QCOMPARE(b->sync().err, 0);
        QCOMPARE(b->cards.size(), size_t(4));
        a->beforeStep = nullptr;
        QCOMPARE(a->sync().err, 0);
        QCOMPARE(a->cards.size(), size_t(4));
    }

    void vanishedClientLosesNothingAndFreesTheAccount()
    {
        auto a = fx->device("APP-A");
        a->createVault("m");
        const std::string first = "10000000000000000000000000000000";
        a->putCard(first, "first", ts(10));
        a->putCard("20000000000000000000000000000000", "second", ts(10));
        int uploads = 0;
        // Steps other than STEP31 return true. On the first STEP31 uploads becomes 1 and 1 < 2
        // lets it go; on the second it becomes 2, the hook returns false, a stops mid-sync and its
        // sync returns -3.
        a->beforeStep = [&](const std::string& oper) { return oper != "STEP31" || ++uploads < 2; };
        QCOMPARE(a->sync().err, -3);

        auto b = fx->device("APP-B");
        b->copyKeysFrom(*a);
        // The abandoned session still holds the account, so b is refused with 80 until the fixture
        // clock moves past the idle limit.
        QCOMPARE(b->sync().err, 80);
        fx->shiftMs->store(fx->options.sessionIdleMs + 1000);
        DriverResult r = b->sync();
        QCOMPARE(r.err, 0);
        // The card a sent before it stopped was kept.
        QCOMPARE(b->cardContent(first), std::string("first"));

        a->beforeStep = nullptr;
        // With the hook cleared a finishes, and b then holds both cards.
        r = a->sync();
        QCOMPARE(r.err, 0);
        QCOMPARE(b->sync().err, 0);
        QCOMPARE(b->cards.size(), size_t(2));
    }

    void failedLoginsAreThrottled()
    {
        auto a = fx->device("APP-A");
        a->createVault("m");
        auto wrong = fx->device("APP-A", "alice", "guess");
        // Each failure up to the free allowance is a plain refusal, 90, and so is the one after
        // it.
        for (int i = 0; i < fx->options.throttle.accountFreeFailures; ++i)
            QCOMPARE(wrong->sync().err, 90);
        QCOMPARE(wrong->sync().err, 90);
        // Now even the right password waits: refused without a hash.
        QCOMPARE(a->sync().err, 91);
        // Moving the fixture clock by four times the first pause lets the right password through
        // again.
        fx->shiftMs->store(fx->options.throttle.firstPauseMs * 4);
        QCOMPARE(a->sync().err, 0);
        // A success clears the count: one more failure does not block.
        QCOMPARE(wrong->sync().err, 90);
        QCOMPARE(a->sync().err, 0);
        // Unknown names count as failures too.
        auto nobody = fx->device("APP-Z", "nobody", "x");
        QCOMPARE(nobody->sync().err, 90);
    }

    void restartLosesNothing()
    {
        auto a = fx->device("APP-A");
        a->createVault("m");
        for (int i = 0; i < 5; ++i)
            a->putCard(randomCardId(), "card " + std::to_string(i), ts(10));
        QCOMPARE(a->sync().err, 0);
        // The restarted service must still hold the five cards uploaded before it.
        QVERIFY(fx->restart());
        auto b = fx->device("APP-B");
        b->copyKeysFrom(*a);
        const DriverResult r = b->sync();
        QCOMPARE(r.err, 0);
        QCOMPARE(r.downloaded, 5);
        for (const auto& c : a->cards)
            QCOMPARE(b->cardContent(c.first), a->cardContent(c.first));
    }
};

QTEST_GUILESS_MAIN(TestSyncService)
#include "tst_syncservice.moc"

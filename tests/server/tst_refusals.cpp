// Requests the server must refuse with a clear err, and what it must still accept at
// the edges: missing and oversized parameters, broken bodies and cards, bad clocks,
// steps out of order, a locked or full database.

#include "server/servercrypto.h"
#include "tests/server/servicefixture.h"

#include <QtTest>

#include <sqlite3.h>

namespace {

const char* const kCardId = "0123456789ABCDEF0123456789ABCDEF";

std::string value(const SyncForm& form, const std::string& key)
{
    // Returns the first field with that key, or an empty string when there is none.
    for (const auto& kv : form) {
        if (kv.first == key)
            return kv.second;
    }
    return std::string();
}

void set(SyncForm& form, const std::string& key, const std::string& v)
{
    // Overwrites the first match in place so the field order stays as it was. A key not yet
    // present is appended.
    for (auto& kv : form) {
        if (kv.first == key) {
            kv.second = v;
            return;
        }
    }
    form.push_back({key, v});
}

void drop(SyncForm& form, const std::string& key)
{
    // Removes only the first match; a key that is absent leaves the form unchanged.
    for (auto it = form.begin(); it != form.end(); ++it) {
        if (it->first == key) {
            form.erase(it);
            return;
        }
    }
}

std::string base64Of(const std::string& raw)
{
    return QByteArray::fromStdString(raw).toBase64().toStdString();
}

} // namespace

class TestRefusals : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceFixture> fx;
    std::unique_ptr<SyncDriver> dev;

    SyncForm loginForm()
    {
        // A well-formed STEP11 that the server accepts as is. Each row of loginRefusals changes
        // one field. The trid is the current milliseconds followed by a random suffix, so each
        // call gets a fresh one.
        return {{"protover", "2.3"},
                {"oper", "STEP11"},
                {"appid", "APP-R"},
                {"trid", std::to_string(systemNowMs()) + std::to_string(rand() % 100000)},
                {"user", "alice"},
                {"pwd", "sync-pass"},
                {"synctmapp", "20000101000000"},
                {"currtmapp", driverStamp()}};
    }

    // A transaction left open after its keys were accepted, as a client in its upload.
    SyncForm openUpload()
    {
        dev = fx->device("APP-R");
        dev->createVault("m");
        // The driver stops at STEP31, and sync() then reports -3. This leaves the transaction open
        // with the keys already accepted, so the form built below can be sent by hand and changed
        // field by field.
        dev->beforeStep = [](const std::string& oper) { return oper != "STEP31"; };
        const DriverResult r = dev->sync();
        // Any other outcome returns an empty form, which the callers' QVERIFY turns into a
        // failure.
        if (r.err != -3)
            return SyncForm();
        // The 15 raw bytes give cardsize 15. The hash is taken over the Base64 text, not over the
        // raw bytes.
        const std::string val = base64Of("card file bytes");
        return {{"protover", "2.3"},
                {"oper", "STEP31"},
                {"user", "alice"},
                {"pwd", "sync-pass"},
                {"appid", "APP-R"},
                {"trid", dev->trid()},
                {"response", dev->response()},
                {"remcards", "1"},
                {"acktm", ""},
                {"ackbackcmd", ""},
                {"ackbacksynctm", ""},
                {"cardid", kCardId},
                {"cardtm", driverStamp(-1000)},
                {"cardsynctm", "20000101000000"},
                {"cardcommand", "N"},
                {"cardsize", "15"},
                {"cardval", val},
                {"cardhash", md5Hex(val)}};
    }

    int cardCount()
    {
        std::vector<CardRow> rows;
        // Gives -1 on a storage error so that a count comparison fails rather than passing by
        // chance.
        if (fx->storage->listCards(1, &rows) != STORE_OK)
            return -1;
        return int(rows.size());
    }

private slots:
    void init()
    {
        // Qt calls init before each test function, so every test gets a fresh service with only
        // alice in it.
        fx = std::make_unique<ServiceFixture>();
        QVERIFY(fx->start());
        QVERIFY(fx->addUser("alice", "sync-pass"));
    }

    void loginRefusals_data()
    {
        QTest::addColumn<QString>("key");
        // Besides "-", a value starting with "@" is a marker that loginRefusals resolves. "@10MB"
        // is ten million bytes, and "@+N" or "@-N" is now shifted by N seconds.
        QTest::addColumn<QString>("val"); // "-" drops the field
        QTest::addColumn<int>("err");
        QTest::newRow("no protover") << "protover"
                                     << "-" << 100;
        QTest::newRow("old protocol") << "protover"
                                      << "2.2" << 79;
        QTest::newRow("unknown oper") << "oper"
                                      << "STEP77" << 81;
        QTest::newRow("no password") << "pwd"
                                     << "-" << 100;
        QTest::newRow("empty user") << "user"
                                    << "" << 100;
        // The trailing space must count: the password is compared exactly, not trimmed. This row
        // and the unknown user expect the same err.
        QTest::newRow("wrong password") << "pwd"
                                        << "sync-pass " << 90;
        QTest::newRow("unknown user") << "user"
                                      << "bob" << 90;
        QTest::newRow("10 MB user name") << "user"
                                         << "@10MB" << 18;
        QTest::newRow("time not a time") << "currtmapp"
                                         << "2024-01-01" << 101;
        QTest::newRow("31 February") << "currtmapp"
                                     << "20240231120000" << 101;
        QTest::newRow("clock 2 h 1 s ahead") << "currtmapp"
                                             << "@+7201" << 70;
        QTest::newRow("clock 2 h 1 s behind") << "currtmapp"
                                              << "@-7201" << 70;
        // Together with the rows on either side, this pins the clock window: 7140 s ahead is
        // accepted, while 7201 s either way is refused.
        QTest::newRow("clock 1 h 59 min ahead") << "currtmapp"
                                                << "@+7140" << 0;
        QTest::newRow("last sync in the future") << "synctmapp"
                                                 << "@+86400" << 71;
        QTest::newRow("last sync garbage") << "synctmapp"
                                           << "yesterday" << 71;
        QTest::newRow("trid not a number") << "trid"
                                           << "12a4" << 78;
        QTest::newRow("trid from last year") << "trid"
                                             << "16000000000001234" << 78;
    }

    void loginRefusals()
    {
        QFETCH(QString, key);
        QFETCH(QString, val);
        QFETCH(int, err);
        SyncForm form = loginForm();
        const std::string k = key.toStdString();
        std::string v = val.toStdString();
        if (v == "-")
            drop(form, k);
        else if (v == "@10MB")
            set(form, k, std::string(10 * 1000 * 1000, 'u'));
        else if (v.size() > 1 && v[0] == '@')
            set(form, k, formatSyncStamp(systemNowMs() + std::stoll(v.substr(1)) * 1000));
        else
            set(form, k, v);
        SyncFields reply = runBody(*fx->service, encodeForm(form));
        // A refused login still answers as STEP12. Only an unknown oper gets the oper ERROR.
        QCOMPARE(reply["oper"], std::string(k == "oper" ? "ERROR" : "STEP12"));
        QCOMPARE(std::stoi(reply["err"]), err);
        // A challenge comes back only when the login is accepted.
        if (err == 0)
            QVERIFY(!reply["challenge"].empty());
        else
            QVERIFY(reply["challenge"].empty());
    }

    void brokenBodies_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("err");
        // Bodies with no usable fields get the same err as a dropped field in loginRefusals.
        // Bodies the decoder rejects get 18.
        QTest::newRow("empty") << "" << 100;
        QTest::newRow("cut escape") << "protover=2.3&oper=STEP11&user=a%4" << 18;
        QTest::newRow("bad escape") << "protover=2.3&oper=STEP11&user=a%zz" << 18;
        QTest::newRow("twice the same key") << "protover=2.3&oper=STEP11&oper=STEP21" << 18;
        QTest::newRow("not a form") << "<KVOsync/>" << 100;
    }

    void brokenBodies()
    {
        QFETCH(QString, body);
        QFETCH(int, err);
        SyncFields reply = runBody(*fx->service, body.toStdString(), 3);
        QCOMPARE(std::stoi(reply["err"]), err);
    }

    void uploadRefusals_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("val");
        QTest::addColumn<int>("err");
        // An empty key sends the open upload unchanged, and the card must be stored.
        QTest::newRow("accepted as is") << ""
                                        << "" << 0;
        QTest::newRow("no card value") << "cardval"
                                       << "-" << 100;
        QTest::newRow("no card id") << "cardid"
                                    << "-" << 100;
        QTest::newRow("lower-case card id") << "cardid"
                                            << "0123456789abcdef0123456789abcdef" << 72;
        QTest::newRow("short card id") << "cardid"
                                       << "0123" << 72;
        QTest::newRow("malformed Base64") << "cardval"
                                          << "@notb64" << 72;
        QTest::newRow("size does not match") << "cardsize"
                                             << "16" << 72;
        QTest::newRow("hash does not match") << "cardhash"
                                             << "00000000000000000000000000000000" << 72;
        QTest::newRow("bad card time") << "cardtm"
                                       << "20241301000000" << 72;
        QTest::newRow("unknown command") << "cardcommand"
                                         << "X" << 72;
        QTest::newRow("count 0 with a card") << "remcards"
                                             << "0" << 77;
        QTest::newRow("count not a number") << "remcards"
                                            << "-1" << 77;
        QTest::newRow("wrong sync password") << "pwd"
                                             << "other" << 90;
        // The proof becomes a well-formed digest of the wrong text, so only its value is wrong.
        QTest::newRow("wrong proof") << "response"
                                     << "@proof" << 18;
        QTest::newRow("other installation") << "appid"
                                            << "APP-X" << 78;
        QTest::newRow("unknown transaction") << "trid"
                                             << "1700000000000999" << 78;
    }

    void uploadRefusals()
    {
        QFETCH(QString, key);
        QFETCH(QString, val);
        QFETCH(int, err);
        SyncForm form = openUpload();
        QVERIFY(!form.empty());
        const std::string k = key.toStdString();
        const std::string v = val.toStdString();
        if (v == "-")
            drop(form, k);
        else if (v == "@notb64")
            set(form, k, "Y2FyZCBmaWxlIGJ5dGVz!!==");
        else if (v == "@proof")
            set(form, k, sha256Base64("not the proof"));
        else if (!k.empty())
            set(form, k, v);
        SyncFields reply = runBody(*fx->service, encodeForm(form));
        QCOMPARE(std::stoi(reply["err"]), err);
        // The card is counted in the database, not only in the reply, so a refusal that still
        // stored something would fail here.
        const bool stored = err == 0 && k != "oper";
        QCOMPARE(cardCount(), stored ? 1 : 0);
        if (stored) {
            QCOMPARE(reply["ack-command"], std::string("S"));
            QCOMPARE(reply["ack-cardid"], std::string(kCardId));
        }
        // A refused card does not end the transaction: the step after it still works, and
        // once the download has begun no upload is taken.
        if (k == "pwd" || k == "response" || k == "appid" || k == "trid")
            return;
        SyncForm download = form;
        set(download, "oper", "STEP41");
        set(download, "remcards", "0");
        // STEP41 carries no card, so every card field is removed along with setting the count to
        // 0.
        for (const char* key : {"cardid", "cardtm", "cardsynctm", "cardcommand", "cardsize", "cardval", "cardhash"})
            drop(download, key);
        reply = runBody(*fx->service, encodeForm(download));
        QCOMPARE(reply["err"], std::string("0"));
        QCOMPARE(reply["oper"], std::string("STEP42"));
        QCOMPARE(reply["cardid"], std::string());
        // Resending the original upload after STEP42 must be refused with the same err as an
        // unknown oper at login.
        reply = runBody(*fx->service, encodeForm(form));
        QCOMPARE(reply["err"], std::string("81"));
    }

    void cardOfExactly64MiBIsTakenOneByteMoreIsNot()
    {
        SyncForm form = openUpload();
        QVERIFY(!form.empty());
        // Exactly 0x4000000 bytes, 67,108,864. The bytes follow the index so that a truncated or
        // shifted value would not compare equal.
        std::string raw(0x4000000, '\0');
        for (size_t i = 0; i < raw.size(); ++i)
            raw[i] = char((i * 7919) >> 5);
        std::string val = base64Of(raw);
        set(form, "cardsize", std::to_string(raw.size()));
        set(form, "cardhash", md5Hex(val));
        set(form, "cardval", val);
        // Swapping with an empty string frees the large Base64 copy; the form keeps its own.
        std::string().swap(val);
        SyncFields reply = runBody(*fx->service, encodeForm(form), 1 << 20);
        QCOMPARE(reply["err"], std::string("0"));
        CardRow row;
        QCOMPARE(fx->storage->findCard(1, kCardId, true, &row), int(STORE_OK));
        QCOMPARE(row.size, int64_t(raw.size()));
        QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(row.val)).toStdString() == raw, true);
        // Frees the stored copy before the second, larger body is built.
        row = CardRow();

        raw.push_back('x');
        val = base64Of(raw);
        set(form, "cardsize", std::to_string(raw.size()));
        set(form, "cardhash", md5Hex(val));
        set(form, "cardval", val);
        set(form, "cardid", "FEDCBA9876543210FEDCBA9876543210");
        std::string().swap(val);
        std::string().swap(raw);
        reply = runBody(*fx->service, encodeForm(form), 1 << 20);
        QCOMPARE(reply["err"], std::string("72"));
        // Still only the first card: the one-byte-larger value was not stored.
        QCOMPARE(cardCount(), 1);
    }

    void lockedDatabaseAnswersBusyAndLosesNothing()
    {
        if (fx->onPostgres())
            QSKIP("a lock held by another SQLite connection");
        SyncForm form = openUpload();
        QVERIFY(!form.empty());
        sqlite3* other = nullptr;
        // A second connection to the fixture's database file. BEGIN EXCLUSIVE holds the lock until
        // COMMIT, so the service's write in between cannot go through.
        QCOMPARE(sqlite3_open(fx->dir.filePath("sync.db").toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        SyncFields reply = runBody(*fx->service, encodeForm(form));
        // The busy answer must not use up the step: the identical form sent later must still
        // succeed.
        QCOMPARE(reply["err"], std::string("19"));
        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        // The connection is closed before the retry.
        sqlite3_close(other);
        // The same request again, once the lock is gone.
        reply = runBody(*fx->service, encodeForm(form));
        QCOMPARE(reply["err"], std::string("0"));
        // Exactly one card after the retry, so the busy attempt left no partial row behind.
        QCOMPARE(cardCount(), 1);
    }

    void fullDatabaseAnswersClearlyAndKeepsWhatItHad()
    {
        if (fx->onPostgres())
            QSKIP("SQLite's page limit stands in for a full disk");
        SyncForm form = openUpload();
        QVERIFY(!form.empty());
        QCOMPARE(runBody(*fx->service, encodeForm(form))["err"], std::string("0"));
        // The cast relies on the Postgres case having been skipped above.
        auto* sqlite = static_cast<SqliteStorage*>(fx->storage.get());
        QCOMPARE(sqlite->setMaxPageCount(1), int(STORE_OK)); // no room beyond what is there
        // 200,000 bytes, about 266,668 Base64 characters, far beyond the one page allowed.
        const std::string raw(200000, 'z');
        const std::string val = base64Of(raw);
        set(form, "cardid", "FEDCBA9876543210FEDCBA9876543210");
        set(form, "cardsize", std::to_string(raw.size()));
        set(form, "cardhash", md5Hex(val));
        set(form, "cardval", val);
        SyncFields reply = runBody(*fx->service, encodeForm(form));
        // A full database gets its own err together with an errmsg, unlike the busy case.
        QCOMPARE(reply["err"], std::string("507"));
        QVERIFY(!reply["errmsg"].empty());
        QCOMPARE(cardCount(), 1);
        CardRow row;
        QCOMPARE(fx->storage->findCard(1, kCardId, true, &row), int(STORE_OK));
        // The first card's value is unchanged by the failed write.
        QCOMPARE(row.val, value(openUploadValue(), "cardval"));
    }

private:
    // Rebuilds only the cardval that openUpload sends. Calling openUpload again would run a new
    // device sync against the fixture.
    SyncForm openUploadValue() { return {{"cardval", base64Of("card file bytes")}}; }
};

QTEST_GUILESS_MAIN(TestRefusals)
#include "tst_refusals.moc"

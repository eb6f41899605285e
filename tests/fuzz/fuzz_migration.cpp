// Phone authenticator exports: the payload reader never crashes, reads either
// nothing or at most the limit, and every account it reads passes the Key URI
// checks or is refused with its name.

#include "tests/fuzz/fuzz_common.h"

#include "codes/codecheck.h"
#include "codes/migration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    // The bytes as a payload, and the bytes as the text of a code.
    const QVector<QMap<QString, QString>> untouched{{{QStringLiteral("untouched"), QStringLiteral("yes")}}};
    for (int round = 0; round < 2; ++round) {
        QVector<QMap<QString, QString>> accounts = untouched;
        const int rc = round == 0 ? MigrationReader::readPayload(bytes, &accounts)
                                  : MigrationReader::read(QString::fromUtf8(bytes), &accounts);
        FUZZ_CHECK(rc >= MigrationReader::Ok && rc <= MigrationReader::TooLong);
        if (rc != MigrationReader::Ok) {
            FUZZ_CHECK(accounts == untouched);
            FUZZ_CHECK(!MigrationReader::message(rc).isEmpty());
            continue;
        }
        FUZZ_CHECK(!accounts.isEmpty() && accounts.size() <= kMaxMigrationAccounts);
        for (const auto& account : accounts) {
            const QString protocol = account.value(QStringLiteral("protocol"));
            FUZZ_CHECK(protocol == QLatin1String("totp") || protocol == QLatin1String("hotp"));
            FUZZ_CHECK(account.contains(QStringLiteral("secret")));
            const CodeCheck c = checkMigrationAccount(account);
            if (c.failed)
                FUZZ_CHECK(c.message.startsWith(MigrationReader::accountName(account)));
            else
                FUZZ_CHECK(c.keyUri.value(QStringLiteral("algorithm")) == QLatin1String("SHA1"));
        }
    }
    return 0;
}

// The streaming form decoder: splitting at any chunk boundary gives the same fields;
// escapes, caps and broken bodies.

#include "server/formdecoder.h"

#include <QtTest>

namespace {

size_t capOf(const std::string& key)
{
    // Only the key "big" may carry a long value. A 17-digit value is over the cap of 16 under "v"
    // but fits under "big".
    return key == "big" ? 1000 : 16;
}

// Feeds the body in pieces of at most chunk bytes: a 10-byte body with chunk 3 goes in as 3, 3, 3
// and 1. An empty body skips the loop and goes straight to finish(). The rows below rely on these
// limits: nine fields are a broken body, and a nine-character key is oversized.
FormDecoder::Status decode(const std::string& body, size_t chunk, std::map<std::string, std::string>* out,
                           std::string* oversized = nullptr)
{
    FormDecoder d(&capOf, 8, 8);
    for (size_t i = 0; i < body.size(); i += chunk)
        d.feed(body.data() + i, std::min(chunk, body.size() - i));
    const FormDecoder::Status s = d.finish();
    *out = d.takeFields();
    if (oversized)
        *oversized = d.oversizedKey();
    return s;
}

} // namespace

class TestFormDecoder : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected"); // key:value pairs joined by "|"
        // Rows with status 1 expect no fields at all. Rows with status 2 keep the fields that fit
        // and drop only the oversized one.
        QTest::newRow("plain") << "a=1&b=two" << 0 << "a:1|b:two";
        QTest::newRow("escaped plus stays plus") << "v=a%2Bb" << 0 << "v:a+b";
        QTest::newRow("plus is a space") << "v=a+b" << 0 << "v:a b";
        QTest::newRow("equals inside a value") << "v=YQ==" << 0 << "v:YQ==";
        QTest::newRow("lower-case escape") << "v=%2f%2F" << 0 << "v://";
        QTest::newRow("empty value and no value") << "a=&b" << 0 << "a:|b:";
        QTest::newRow("stray ampersands") << "&&a=1&&" << 0 << "a:1";
        QTest::newRow("escaped key") << "%61=1" << 0 << "a:1";
        QTest::newRow("NUL byte kept") << "v=a%00b" << 0 << QString("v:a") + QChar(0) + "b";
        QTest::newRow("cut escape") << "v=a%2" << 1 << "";
        QTest::newRow("bad escape") << "v=%G1&w=2" << 1 << "";
        QTest::newRow("duplicate key") << "a=1&a=2" << 1 << "";
        QTest::newRow("empty key") << "=1" << 1 << "";
        QTest::newRow("too many fields") << "a=1&b=1&c=1&d=1&e=1&f=1&g=1&h=1&i=1" << 1 << "";
        QTest::newRow("value over its cap") << "a=1&v=12345678901234567&b=2" << 2 << "a:1|b:2";
        QTest::newRow("bigger cap for big") << "big=12345678901234567" << 0 << "big:12345678901234567";
        QTest::newRow("key too long") << "abcdefghi=1&a=2" << 2 << "a:2";
    }

    void decodes()
    {
        QFETCH(QString, body);
        QFETCH(int, status);
        QFETCH(QString, expected);
        const std::string raw = body.toStdString();
        std::map<std::string, std::string> want;
        if (!expected.isEmpty()) {
            for (const QString& pair : expected.split('|')) {
                const int colon = pair.indexOf(':');
                want[pair.left(colon).toStdString()] = pair.mid(colon + 1).toStdString();
            }
        }
        // A chunk of 1 cuts every escape and every separator. raw.size()+1 hands over the whole
        // body in one feed. Every split must give the same status and fields.
        for (size_t chunk : {size_t(1), size_t(2), size_t(3), size_t(7), raw.size() + 1}) {
            std::map<std::string, std::string> got;
            QCOMPARE(int(decode(raw, chunk, &got)), status);
            QCOMPARE(got, want);
        }
    }

    void namesTheOversizedField()
    {
        std::map<std::string, std::string> got;
        std::string key;
        // The 5000-byte value spans about fifty chunks of 100. The decoder must drop it, name it,
        // and still read the "big" field that follows.
        QCOMPARE(int(decode("x=1&v=" + std::string(5000, 'q') + "&big=ok", 100, &got, &key)), 2);
        QCOMPARE(key, std::string("v"));
        QCOMPARE(got.at("big"), std::string("ok"));
        QCOMPARE(got.count("v"), size_t(0));
    }
};

QTEST_GUILESS_MAIN(TestFormDecoder)
#include "tst_formdecoder.moc"

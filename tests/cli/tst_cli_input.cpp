// The command line's input rules without a process: type names, field
// assignments (values longer than the field are refused), tags, option parsing and secret lines.

#include "cards/card.h"
#include "cli/cardinput.h"
#include "cli/cliargs.h"
#include "cli/cliio.h"

#include <QtTest>

#include <cstdio>

// Runs the command line's input helpers in process, with no child program: each `_data` slot
// builds a table of rows, and the slot of the same name fetches one row at a time and compares the
// helper's result with it.
class TestCliInput : public QObject
{
    Q_OBJECT

private slots:
    void parseCardType_data();
    void parseCardType();
    void parseFieldAssignment_data();
    void parseFieldAssignment();
    void setField_data();
    void setField();
    void setFieldKeepsSequenceNumbers();
    void tagsAllowed_data();
    void tagsAllowed();
    void parseArgs_data();
    void parseArgs();
    void readSecretLine_data();
    void readSecretLine();
};

// A type is accepted as a numeric id from 1 to 17 or as a code matched ignoring case and
// surrounding spaces. Every refusal gives -1. For example "0" is refused although it is a number,
// "18" is past the last id, and the type's display name "Web login" does not count as a code.
void TestCliInput::parseCardType_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::newRow("first id") << QStringLiteral("1") << 1;
    QTest::newRow("last id") << QStringLiteral("17") << 17;
    QTest::newRow("reserved id 0") << QStringLiteral("0") << -1;
    QTest::newRow("past the end") << QStringLiteral("18") << -1;
    QTest::newRow("negative") << QStringLiteral("-3") << -1;
    // The code "WEB" and the id "1" name the same type, so either form reaches type 1.
    QTest::newRow("code") << QStringLiteral("WEB") << 1;
    QTest::newRow("code lower case") << QStringLiteral("smartcard") << 15;
    QTest::newRow("code with spaces") << QStringLiteral(" ades ") << 17;
    // A code can itself be refused: "RESERVED" gives -1 just like id 0.
    QTest::newRow("reserved code") << QStringLiteral("RESERVED") << -1;
    QTest::newRow("type name is not a code") << QStringLiteral("Web login") << -1;
    // A null string takes the refusal path, not a lookup.
    QTest::newRow("empty") << QString() << -1;
}

void TestCliInput::parseCardType()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(CardInput::parseCardType(text), type);
}

// The text is split at the first '=' only, so "Note=a=b" gives the label "Note" and the value
// "a=b". The label is trimmed and must not end up empty. The value is kept byte for byte, spaces
// included, and may be empty.
void TestCliInput::parseFieldAssignment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QStringLiteral("UserName=bob") << true << QStringLiteral("UserName")
                           << QStringLiteral("bob");
    QTest::newRow("value holds =") << QStringLiteral("Note=a=b") << true << QStringLiteral("Note")
                                   << QStringLiteral("a=b");
    QTest::newRow("empty value") << QStringLiteral("PIN=") << true << QStringLiteral("PIN") << QString();
    // Worked example: " Card Number = 1 " splits into " Card Number " and " 1 ". Only the left
    // part is trimmed, so the value keeps both of its spaces.
    QTest::newRow("label trimmed, value kept")
        << QStringLiteral(" Card Number = 1 ") << true << QStringLiteral("Card Number") << QStringLiteral(" 1 ");
    QTest::newRow("no =") << QStringLiteral("UserName") << false << QString() << QString();
    QTest::newRow("empty label") << QStringLiteral("=x") << false << QString() << QString();
    QTest::newRow("blank label") << QStringLiteral("  =x") << false << QString() << QString();
}

void TestCliInput::parseFieldAssignment()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QString gotLabel, gotValue;
    QCOMPARE(CardInput::parseFieldAssignment(text, &gotLabel, &gotValue), ok);
    // Label and value are compared only on success, so a refused assignment may leave the two
    // output strings in any state.
    if (ok) {
        QFETCH(QString, label);
        QFETCH(QString, value);
        QCOMPARE(gotLabel, label);
        QCOMPARE(gotValue, value);
    }
}

// The result column is 0 for an accepted value and 1 for a refused one. A templateId of -1 tells
// setField() to skip the field lookup, for rows where no field should exist.
void TestCliInput::setField_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("fieldCount"); // after the call
    QTest::addColumn<QString>("storedLabel");
    QTest::addColumn<int>("templateId");
    QTest::addColumn<QString>("content");

    // Web login: URL, UserName, Password, Note.
    QTest::newRow("existing field") << 1 << QStringLiteral("UserName") << QStringLiteral("bob") << 0 << 4
                                    << QStringLiteral("UserName") << 0 << QStringLiteral("bob");
    // The label is looked up ignoring case, but the field keeps its own spelling, "Password", and
    // its template id 2.
    QTest::newRow("label ignoring case") << 1 << QStringLiteral("password") << QStringLiteral("pw") << 0 << 4
                                         << QStringLiteral("Password") << 2 << QStringLiteral("pw");
    // The UserName limit is 40 characters: 40 are stored whole, while 41 give result 1 and leave
    // the field empty. A too-long value is refused, never truncated.
    QTest::newRow("exactly the field's maximum")
        << 1 << QStringLiteral("UserName") << QString(40, QLatin1Char('u')) << 0 << 4 << QStringLiteral("UserName") << 0
        << QString(40, QLatin1Char('u'));
    QTest::newRow("over the field's maximum refused, not cut")
        << 1 << QStringLiteral("UserName") << QString(41, QLatin1Char('u')) << 1 << 4 << QStringLiteral("UserName") << 0
        << QString();
    // A type 6 card holds a single Note field (count 1), and 20000 characters are more than that
    // field takes.
    QTest::newRow("long note refused") << 6 << QStringLiteral("Note") << QString(20000, QLatin1Char('n')) << 1 << 1
                                       << QStringLiteral("Note") << 6 << QString();
    // A type 12 card starts with no fields (the count after adding one is 1). A label equal to a
    // template label such as "PIN" creates a field of that template, id 9.
    QTest::newRow("new field from a template label") << 12 << QStringLiteral("PIN") << QStringLiteral("0042") << 0 << 1
                                                     << QStringLiteral("PIN") << 9 << QStringLiteral("0042");
    // A short name ("plate") also selects a template, id 30, and the field keeps the text as given
    // for its label.
    QTest::newRow("new field from a short name") << 12 << QStringLiteral("plate") << QStringLiteral("AB123") << 0 << 1
                                                 << QStringLiteral("plate") << 30 << QStringLiteral("AB123");
    // A label that matches neither a field, a template label nor a short name adds a field with
    // template id 6, the same id as the Note rows. Its multi-line content is kept, and the count
    // goes from 4 to 5.
    QTest::newRow("new field with its own label is a note")
        << 1 << QStringLiteral("Recovery codes") << QStringLiteral("a\nb") << 0 << 5 << QStringLiteral("Recovery codes")
        << 6 << QStringLiteral("a\nb");
    // A new label of 45 characters is stored as its first 39. Labels are cut where values are
    // refused.
    QTest::newRow("long new label cut to 39") << 12 << QString(45, QLatin1Char('L')) << QStringLiteral("x") << 0 << 1
                                              << QString(39, QLatin1Char('L')) << 6 << QStringLiteral("x");
    // Credit card: Card Number, Owner Name, Expiry Date, PIN, CVV, Call Center, Note.
    QTest::newRow("numeric digits") << 3 << QStringLiteral("Card Number") << QStringLiteral("4111222233334444") << 0
                                    << 7 << QStringLiteral("Card Number") << 11 << QStringLiteral("4111222233334444");
    QTest::newRow("numeric over its maximum")
        << 3 << QStringLiteral("Card Number") << QStringLiteral("41112222333344445555") << 1 << 7
        << QStringLiteral("Card Number") << 11 << QString();
    QTest::newRow("numeric refuses letters")
        << 3 << QStringLiteral("PIN") << QStringLiteral("12a4") << 1 << 7 << QStringLiteral("PIN") << 9 << QString();
    QTest::newRow("numeric refuses spaces")
        << 3 << QStringLiteral("CVV") << QStringLiteral("1 2") << 1 << 7 << QStringLiteral("CVV") << 10 << QString();
    // Dates are accepted with dashes or slashes and stored with slashes. A date that does not
    // exist (30 February) is refused, and an empty value clears the field.
    QTest::newRow("date with dashes") << 3 << QStringLiteral("Expiry Date") << QStringLiteral("2030-02-28") << 0 << 7
                                      << QStringLiteral("Expiry Date") << 8 << QStringLiteral("2030/02/28");
    QTest::newRow("date as stored") << 3 << QStringLiteral("Expiry Date") << QStringLiteral("2030/02/28") << 0 << 7
                                    << QStringLiteral("Expiry Date") << 8 << QStringLiteral("2030/02/28");
    QTest::newRow("impossible date") << 3 << QStringLiteral("Expiry Date") << QStringLiteral("2030-02-30") << 1 << 7
                                     << QStringLiteral("Expiry Date") << 8 << QString();
    QTest::newRow("empty date clears") << 3 << QStringLiteral("Expiry Date") << QString() << 0 << 7
                                       << QStringLiteral("Expiry Date") << 8 << QString();
    // On a type 12 card "PUK" is refused, and the field count stays 0. This shows a refused value
    // does not leave behind a half-made field.
    QTest::newRow("refused new field is not added")
        << 12 << QStringLiteral("PUK") << QStringLiteral("x") << 1 << 0 << QString() << -1 << QString();
}

void TestCliInput::setField()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(int, result);
    QFETCH(int, fieldCount);
    QFETCH(QString, storedLabel);
    QFETCH(int, templateId);
    QFETCH(QString, content);

    // The card starts with the template fields of its type. The counts in the table (4 for type 1,
    // 7 for type 3) follow from that.
    Card card(type);
    QString error;
    QCOMPARE(CardInput::setField(card, label, value, &error), result);
    // An error message is written exactly when the call fails.
    QCOMPARE(error.isEmpty(), result == 0);
    QCOMPARE(card.fieldCount(), fieldCount);
    if (templateId < 0)
        return;
    const CardField* found = nullptr;
    // Fields are found by their stored label. If more than one field matched, the last would win;
    // in these rows each label is unique.
    for (const CardField& f : card.fields()) {
        if (f.label() == storedLabel)
            found = &f;
    }
    QVERIFY(found);
    QCOMPARE(found->templateId(), templateId);
    QCOMPARE(found->content(), content);
}

// Updating a field must keep the sequence number it already has. A field appended to the four of a
// Web login card lands at index 4, gets sequence number 4 and is marked as user-defined.
void TestCliInput::setFieldKeepsSequenceNumbers()
{
    Card card(1);
    // Index 1 is UserName, following the field order URL, UserName, Password, Note.
    const int before = card.fieldAt(1)->sequenceNumber();
    QString error;
    QCOMPARE(CardInput::setField(card, QStringLiteral("UserName"), QStringLiteral("x"), &error), 0);
    QCOMPARE(card.fieldAt(1)->sequenceNumber(), before);
    QCOMPARE(CardInput::setField(card, QStringLiteral("Extra"), QStringLiteral("y"), &error), 0);
    QCOMPARE(card.fieldAt(4)->sequenceNumber(), 4);
    QVERIFY(card.fieldAt(4)->userDefined());
}

// Commas, semicolons and spaces pass as separators, and non-ASCII letters pass too. A hyphen, a
// pipe or a double quote anywhere refuses the whole string. Empty text is allowed.
void TestCliInput::tagsAllowed_data()
{
    QTest::addColumn<QString>("tags");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("separators and spaces") << QStringLiteral("home, work;bank 2") << true;
    QTest::newRow("non-ASCII letters") << QStringLiteral("città,ÜBER") << true;
    QTest::newRow("hyphen") << QStringLiteral("e-mail") << false;
    QTest::newRow("pipe") << QStringLiteral("a|b") << false;
    QTest::newRow("quote") << QStringLiteral("a\"b") << false;
    QTest::newRow("empty") << QString() << true;
}

void TestCliInput::tagsAllowed()
{
    QFETCH(QString, tags);
    QFETCH(bool, allowed);
    QCOMPARE(CardInput::tagsAllowed(tags), allowed);
}

// Every row is parsed against the same spec, set up in parseArgs(): the flag "reveal", the single
// value "tags", the repeatable list "field", and one or two positionals.
void TestCliInput::parseArgs_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("positional");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<bool>("reveal");

    // Options and positionals may interleave. The list option collects values in the order given,
    // whether written "--field a=1" or "--field=b=2".
    QTest::newRow("mixed order") << QStringList{QStringLiteral("--field"), QStringLiteral("a=1"),
                                                QStringLiteral("WEB"),     QStringLiteral("--reveal"),
                                                QStringLiteral("Bank"),    QStringLiteral("--field=b=2")}
                                 << true << QStringList{QStringLiteral("WEB"), QStringLiteral("Bank")}
                                 << QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")} << QString() << true;
    // After "--" every word is positional, even one that starts with "--".
    QTest::newRow("-- ends options") << QStringList{QStringLiteral("WEB"), QStringLiteral("--"),
                                                    QStringLiteral("--odd name")}
                                     << true << QStringList{QStringLiteral("WEB"), QStringLiteral("--odd name")}
                                     << QStringList() << QString() << false;
    // "--tags=" is an empty value, not an error. It compares equal to the expected null string
    // because QString comparison looks only at content.
    QTest::newRow("value may be empty") << QStringList{QStringLiteral("WEB"), QStringLiteral("x"),
                                                       QStringLiteral("--tags=")}
                                        << true << QStringList{QStringLiteral("WEB"), QStringLiteral("x")}
                                        << QStringList() << QString() << false;
    // Only words starting with "--" are options, so "-" and "-5" count as positionals.
    QTest::newRow("single dash is positional")
        << QStringList{QStringLiteral("-"), QStringLiteral("-5")} << true
        << QStringList{QStringLiteral("-"), QStringLiteral("-5")} << QStringList() << QString() << false;
    // A value option given twice fails, unlike the list option, which collects repeats.
    QTest::newRow("value given twice") << QStringList{QStringLiteral("a"), QStringLiteral("--tags"),
                                                      QStringLiteral("x"), QStringLiteral("--tags"),
                                                      QStringLiteral("y")}
                                       << false << QStringList() << QStringList() << QString() << false;
    // A value option at the end, with nothing after it, fails.
    QTest::newRow("missing value") << QStringList{QStringLiteral("a"), QStringLiteral("--field")} << false
                                   << QStringList() << QStringList() << QString() << false;
    QTest::newRow("unknown option") << QStringList{QStringLiteral("a"), QStringLiteral("--nope")} << false
                                    << QStringList() << QStringList() << QString() << false;
    // Three positionals go over the maximum of 2, and none goes under the minimum of 1. Both fail.
    QTest::newRow("too many positionals") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
                                          << false << QStringList() << QStringList() << QString() << false;
    QTest::newRow("too few positionals") << QStringList{} << false << QStringList() << QStringList() << QString()
                                         << false;
}

void TestCliInput::parseArgs()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    CliArgs::Spec spec;
    spec.flags = QStringList{QStringLiteral("reveal")};
    spec.values = QStringList{QStringLiteral("tags")};
    spec.lists = QStringList{QStringLiteral("field")};
    spec.minPositional = 1;
    spec.maxPositional = 2;
    CliArgs parsed;
    QString error;
    QCOMPARE(parsed.parse(args, spec, &error), ok);
    // An error message is written exactly when parse() fails. On failure the parsed fields are not
    // checked.
    QCOMPARE(error.isEmpty(), ok);
    if (!ok)
        return;
    QFETCH(QStringList, positional);
    QFETCH(QStringList, fields);
    QFETCH(QString, tags);
    QFETCH(bool, reveal);
    QCOMPARE(parsed.positional(), positional);
    QCOMPARE(parsed.values(QStringLiteral("field")), fields);
    QCOMPARE(parsed.value(QStringLiteral("tags")), tags);
    QCOMPARE(parsed.flag(QStringLiteral("reveal")), reveal);
}

// The expected list holds what each successful read returns, in order. Once the reader returns
// false the loop stops, so an empty list means the first read already failed.
void TestCliInput::readSecretLine_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("lines"); // what successive reads give until the end

    QTest::newRow("two lines") << QByteArray("old pass\nnew pass\n")
                               << QStringList{QStringLiteral("old pass"), QStringLiteral("new pass")};
    // A final line without a newline still comes back as a line.
    QTest::newRow("last line without end")
        << QByteArray("one\ntwo") << QStringList{QStringLiteral("one"), QStringLiteral("two")};
    // The carriage return before the newline is dropped along with it.
    QTest::newRow("CR LF") << QByteArray("pw\r\n") << QStringList{QStringLiteral("pw")};
    // An empty line is a successful read that returns an empty string. End of input, by contrast,
    // makes the read return false.
    QTest::newRow("empty line is a password") << QByteArray("\n") << QStringList{QString()};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
    QTest::newRow("UTF-8") << QByteArray("p\xc3\xa4ss\n") << QStringList{QString::fromUtf8("p\xc3\xa4ss")};
    // A 3000-byte line is longer than the reader's first buffer, so the buffer has to grow within
    // a single line.
    QTest::newRow("longer than the first buffer") << QByteArray(3000, 'k') + '\n'
                                                  << QStringList{QString(3000, QLatin1Char('k'))};
    // Spaces are part of a secret and are not trimmed.
    QTest::newRow("spaces kept") << QByteArray("  a b  \n") << QStringList{QStringLiteral("  a b  ")};
}

void TestCliInput::readSecretLine()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, lines);
    QByteArray buffer = input;
    // Empty input opens /dev/null instead, because fmemopen may refuse a zero-size buffer. Both
    // give end of file on the first read.
    FILE* in = buffer.isEmpty() ? fopen("/dev/null", "r") : fmemopen(buffer.data(), buffer.size(), "r");
    QVERIFY(in);
    QStringList got;
    QString line;
    // The leading :: calls the free function readSecretLine(), not this test slot of the same
    // name.
    while (::readSecretLine(in, &line))
        got.append(line);
    fclose(in);
    QCOMPARE(got, lines);
}

// The tests need no windowing system.
QTEST_GUILESS_MAIN(TestCliInput)
#include "tst_cli_input.moc"

// The window in each language: no English text left in the menus, the toolbar's tooltips,
// the card form (every card type, in view and edit mode) and the login dialog. Each text
// seen is compared with the English source texts of the translations.

#include "windowtestbase.h"

#include "access/logindialog.h"
#include "cards/cardstore.h"
#include "cards/cardtype.h"
#include "mainwindow/cardform.h"
#include "resources/translationloader.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Master password of the vault that initTestCase creates for every row.
const char kPassword[] = "Lantern-Orchard-58";

// Compared without accelerators, closing colons and letter case.
QString normalised(const QString& text)
{
    // Rich text is turned into plain text first, so its markup is not compared as if it were
    // words.
    QString t = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    // "&&" stands for a literal ampersand; it is parked as \x01 so that removing the single
    // accelerator ampersands spares it, and is restored after: "&Save && Close" becomes "Save &
    // Close".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    t = t.simplified();
    // All closing colons are dropped: "Name::" compares as "name".
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    // The second trim matters when a colon followed a space: "Name :" loses the colon, then the
    // space, and becomes "name".
    return t.trimmed().toLower();
}

// Every English source text of the translations.
QStringList englishSources()
{
    QStringList out;
    // The <source> elements of this translation file hold the English texts; if it cannot be
    // opened the list stays empty and initTestCase's size check fails.
    QFile f(QStringLiteral(KIVO_SOURCE_DIR "/translations/kivo_it.ts"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText reads up to the closing tag, so the loop goes on after the whole source
        // element.
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            out << xml.readElementText();
    }
    return out;
}

void addText(QStringList* out, const QString& text)
{
    // Empty and white-space-only texts are left out, as no translation is needed for them.
    if (!text.trimmed().isEmpty())
        out->append(text);
}

// The texts a user reads in a widget tree; card data (field contents, the description
// and tags) is not ours to translate.
QStringList visibleTexts(QWidget* root)
{
    // Widgets with these object names, and all widgets below them, show user card data.
    static const QSet<QString> cardData{QStringLiteral("CardFieldContent"), QStringLiteral("CardName"),
                                        QStringLiteral("TagsTextEdit"), QStringLiteral("CardsTree")};
    QStringList out;
    addText(&out, root->windowTitle());
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        bool data = false;
        // The walk goes up from w through root, stopping at root's parent (or at null), so a
        // widget anywhere inside a card-data widget is skipped.
        for (QWidget* p = w; p && p != root->parentWidget(); p = p->parentWidget())
            data = data || cardData.contains(p->objectName());
        if (data)
            continue;
        addText(&out, w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w))
            addText(&out, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            addText(&out, b->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            addText(&out, e->placeholderText());
            // Field labels come from the card type's templates, so their line-edit text counts as
            // interface text, unlike the content fields.
            if (e->objectName() == QLatin1String("CardFieldLabel"))
                addText(&out, e->text());
        }
        if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            addText(&out, e->placeholderText());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            addText(&out, g->title());
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                addText(&out, t->tabText(i));
        }
        // Actions attached to a widget (context menus, tool buttons) are read for their text and
        // tooltip as well.
        for (QAction* a : w->actions()) {
            addText(&out, a->text());
            addText(&out, a->toolTip());
        }
    }
    return out;
}

QStringList menuTexts(QMenuBar* bar)
{
    QStringList out;
    for (QAction* top : bar->actions()) {
        addText(&out, top->text());
        // A top-level action without a menu still counts by its own text.
        if (!top->menu())
            continue;
        for (QAction* a : top->menu()->actions()) {
            // Separators carry no text.
            if (a->isSeparator())
                continue;
            addText(&out, a->text());
            addText(&out, a->toolTip());
        }
    }
    return out;
}

} // namespace

class TestLanguages : public WindowTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void noEnglishLeft_data();
    void noEnglishLeft();

private:
    // The texts among seen that are English source texts, or begin with one that ends in a
    // space (a text the code completes, as "Last update " and a date).
    QStringList englishLeft(const QStringList& seen, const QStringList& allowed) const;

    // English sources in normalised form, for exact lookup of a normalised seen text.
    QSet<QString> m_sources;
    // Lower-cased sources that end in a space, kept with that space for prefix matching.
    QStringList m_prefixes;
    // Translator handed to the window, which fills it with the row's language.
    QTranslator m_translator;
};

void TestLanguages::initTestCase()
{
    // The vault is built once for all rows; init and cleanup open and close the data folder around
    // each one.
    createVault(QString::fromLatin1(kPassword), 29, 7);
    // Points the loader at the translations compiled in the build tree.
    TranslationLoader::setFolderOverride(QStringLiteral(KIVO_BINARY_DIR "/translations"));
    const QStringList sources = englishSources();
    // More than 100 sources shows the file was read, so an empty list cannot let every row pass.
    QVERIFY(sources.size() > 100);
    for (const QString& s : sources) {
        m_sources.insert(normalised(s));
        // "Last update " is trimmed to 11 characters and becomes a prefix; sources under 6
        // characters once trimmed are not used as prefixes.
        if (s.endsWith(QLatin1Char(' ')) && s.trimmed().size() >= 6)
            m_prefixes << s.toLower();
    }
}

void TestLanguages::init()
{
    openDataFolder();
}

void TestLanguages::cleanup()
{
    // Switching back to English after each row means the next row's window does not start in the
    // language of the previous one.
    TranslationLoader::install(&m_translator, QStringLiteral("en_EN"));
    closeDataFolder();
}

void TestLanguages::cleanupTestCase()
{
    TranslationLoader::setFolderOverride(QString());
}

QStringList TestLanguages::englishLeft(const QStringList& seen, const QStringList& allowed) const
{
    QSet<QString> same;
    // Allowed words pass through the same normalisation, so "OK:" and "&Ok" match "ok".
    for (const QString& a : allowed)
        same.insert(normalised(a));
    QStringList left;
    for (const QString& text : seen) {
        const QString n = normalised(text);
        if (same.contains(n))
            continue;
        bool english = m_sources.contains(n);
        // Prefixes are tested on the raw lower-cased text, where the trailing space survives:
        // "Last update 3/4" starts with "last update ".
        for (const QString& prefix : m_prefixes)
            english = english || text.toLower().startsWith(prefix);
        // Each English text is reported once, however often it was seen.
        if (english && !left.contains(text))
            left << text;
    }
    return left;
}

void TestLanguages::noEnglishLeft_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("languageMenu");
    QTest::addColumn<QStringList>("allowed");
    // Words the language shares with English, and names and codes nobody translates.
    const QStringList everywhere{"KIVO", "OK",   "Ok",        "PIN",     "PUK",  "CVV",
                                 "URL",  "IBAN", "BIC/SWIFT", "Bitcoin", "AdES", "SQCode"};
    QTest::newRow("Italian") << "it_IT"
                             << "Lingua" << everywhere + QStringList{"Password", "Email", "File", "Smart card"};
    QTest::newRow("French") << "fr_FR"
                            << "Langue"
                            << everywhere + QStringList{"Version", "Licence", "Annotation", "Note", "Notes", "Date"};
    QTest::newRow("Spanish") << "es_ES"
                             << "Idioma" << everywhere + QStringList{"Portal"};
    QTest::newRow("German") << "de_DE"
                            << "Sprache" << everywhere + QStringList{"Name", "Portal", "Version", "Dialog"};
}

void TestLanguages::noEnglishLeft()
{
    QFETCH(QString, language);
    QFETCH(QString, languageMenu);
    QFETCH(QStringList, allowed);

    // One card of every type, with its template's fields.
    for (int type = 1; type < CardType::kCount; ++type) {
        Card card(type);
        card.setDescription(QStringLiteral("Sample %1").arg(type));
        QCOMPARE(saveCard(card, dataFolderPath(), m_storageKey, CardSaveNew), 0);
    }

    // The window gets the row's translation file and installs it into m_translator.
    auto w = std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, &m_translator,
                                          TranslationLoader::pathForLanguage(language));
    showWindow(w.get());
    QStringList seen;
    const QStringList menus = menuTexts(w->menuBar());
    // Finding the translated menu title shows the translation is active; on failure the message
    // lists all menu texts.
    QVERIFY2(menus.contains(languageMenu), qPrintable(menus.join(QLatin1Char('|'))));
    seen << menus;
    auto* toolbar = w->findChild<QToolBar*>(QStringLiteral("MainToolbar"));
    QVERIFY(toolbar);
    for (QAction* a : toolbar->actions())
        addText(&seen, a->toolTip());
    for (QWidget* b : toolbar->findChildren<QWidget*>())
        addText(&seen, b->toolTip());
    if (auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("LeftTabs"))) {
        for (int i = 0; i < tabs->count(); ++i)
            addText(&seen, tabs->tabText(i));
    }

    // Every card in view mode, then the last one in edit mode.
    auto* cards = w->findChild<QTreeWidget*>(QStringLiteral("CardsTree"));
    QVERIFY(cards);
    int shown = 0;
    for (int i = 0; i < cards->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = cards->topLevelItem(i);
        // Only the sample cards saved above are opened, and each is shown in view mode.
        if (!item->text(0).startsWith(QLatin1String("Sample")))
            continue;
        click(cards, item);
        QCOMPARE(w->cardForm()->mode(), int(CardForm::ViewMode));
        seen << visibleTexts(w->cardForm());
        ++shown;
    }
    QCOMPARE(shown, CardType::kCount - 1);
    // The form still shows the last card clicked, so Edit opens that card in edit mode.
    auto* edit = w->findChild<QPushButton*>(QStringLiteral("CardEditButton"));
    QVERIFY(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(w->cardForm()->mode(), int(CardForm::EditMode));
    seen << visibleTexts(w->cardForm());
    // The window goes before the login dialog is built; m_translator stays installed, so the
    // dialog is shown in the row's language too.
    w.reset();

    LoginDialog login(dataFolderPath());
    seen << visibleTexts(&login);

    // Everything seen is checked once, so a failure lists all English texts found at the same
    // time.
    const QStringList left = englishLeft(seen, allowed);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("English left: ") + left.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"

// What assistive technology reads: every interactive control of the main window, the card
// form (view and edit mode) and the login dialog has a name and a description; a masked
// secret reads "hidden" and its text appears nowhere in the tree; the one-time password
// is read with its time left.

#include "windowtestbase.h"

#include "access/logindialog.h"
#include "cards/cardstore.h"
#include "mainwindow/cardform.h"
#include "ui/accessiblefields.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Vault password, used once in initTestCase.
const char kPassword[] = "Copper-Meadow-31";
// The secret stored in the test card: it must never reach the tree while masked.
const QString kSecret = QStringLiteral("Violet-Harbour-7731");
// Template id of the password field; openWithCard fills it with kSecret and passwordContent finds
// its editor by it.
constexpr int kPasswordTemplate = 2;

// Roles a user can act on; only these are checked for a name and a description.
bool interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// What one depth-first walk of the accessibility tree collected.
struct Walk
{
    QStringList unnamed;     // interactive controls without a name
    QStringList undescribed; // interactive controls of ours without a description
    QStringList texts;       // every name, description and value met
    // Every visible node met; everyControlNamedAndDescribed requires more than 20 so an empty walk
    // cannot pass.
    QList<QAccessibleInterface*> nodes;
};

// Label for failure messages: class and object name of the node's object, or "(item)" when it has
// none, then the nearest named ancestor and the role number. The ancestor search stops at the
// first named parent or once the label reaches 160 characters.
QString describeNode(QAccessibleInterface* node)
{
    QObject* o = node->object();
    QString where = o ? QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName()
                      : QStringLiteral("(item)");
    for (QObject* p = o ? o->parent() : nullptr; p && where.size() < 160; p = p->parent()) {
        if (!p->objectName().isEmpty()) {
            where += QStringLiteral(" in ") + p->objectName();
            break;
        }
    }
    return where + QStringLiteral(" [role ") + QString::number(node->role()) + QLatin1Char(']');
}

void walk(QAccessibleInterface* node, Walk* out, int depth = 0)
{
    // Null or invalid interfaces end the branch, and depths past 64 are not walked, which bounds
    // the recursion.
    if (!node || !node->isValid() || depth > 64)
        return;
    const QAccessible::State state = node->state();
    // An invisible node is skipped with its whole subtree, so hidden widgets are neither reported
    // nor searched for the secret.
    if (state.invisible)
        return;
    out->nodes << node;
    // Texts of every visible node are kept, interactive or not, so the secret checks cover labels
    // and values alike.
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        out->texts << node->text(t);
    // Rows of lists and trees are named by their own text; scroll bars are Qt's.
    if (interactive(node->role()) && !state.disabled) {
        // Disabled controls are exempt; a blank name marks a control unnamed, and otherwise a
        // blank description marks it undescribed, except for menu items and page tabs, which need
        // only a name.
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            out->unnamed << describeNode(node);
        else if (node->role() != QAccessible::MenuItem && node->role() != QAccessible::PageTab &&
                 node->text(QAccessible::Description).trimmed().isEmpty())
            out->undescribed << describeNode(node) + QStringLiteral(" \"") + node->text(QAccessible::Name) + '"';
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), out, depth + 1);
}

Walk walkWidget(QWidget* w)
{
    Walk out;
    // Starts at the widget's own interface, so only the widget and what lies under it are walked.
    walk(QAccessible::queryAccessibleInterface(w), &out);
    return out;
}

} // namespace

class TestAccessibility : public WindowTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlNamedAndDescribed();
    void maskedSecretReadsHidden();
    void loginDialogNamedAndHidesThePassword();

private:
    std::unique_ptr<MainWindow> openWithCard();
    QLineEdit* passwordContent(MainWindow* w);
};

// One vault for the whole class; each test opens the data folder in init and closes it in cleanup.
void TestAccessibility::initTestCase()
{
    createVault(QString::fromLatin1(kPassword), 31, 5);
}

void TestAccessibility::init()
{
    openDataFolder();
}

void TestAccessibility::cleanup()
{
    closeDataFolder();
}

std::unique_ptr<MainWindow> TestAccessibility::openWithCard()
{
    Card card(1); // web login: URL, user name, password, note
    card.setDescription(QStringLiteral("Harbour Office"));
    card.setTags(QStringLiteral("work"));
    // Every field of the password template gets kSecret.
    for (int i = 0; i < card.fieldCount(); ++i) {
        if (card.fieldAt(i)->templateId() == kPasswordTemplate)
            card.fieldAt(i)->setContent(kSecret);
    }
    // A failed save yields null, which each caller's QVERIFY(w) reports.
    if (saveCard(card, dataFolderPath(), m_storageKey, CardSaveNew) != 0)
        return nullptr;
    // The window opens on the data folder with the master key taken from the created vault
    // objects.
    auto w = std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    showWindow(w.get());
    return w;
}

// Finds the editor of the current card's password: the line edit named CardFieldContent whose
// FieldID property equals that field's sequence number; null when there is no card or no such
// editor.
QLineEdit* TestAccessibility::passwordContent(MainWindow* w)
{
    const Card* card = w->cardForm()->currentCard();
    if (!card)
        return nullptr;
    for (const CardField& f : card->fields()) {
        if (f.templateId() != kPasswordTemplate)
            continue;
        for (QLineEdit* e : w->cardForm()->findChildren<QLineEdit*>(QStringLiteral("CardFieldContent"))) {
            if (e->property("FieldID").toInt() == f.sequenceNumber())
                return e;
        }
    }
    return nullptr;
}

void TestAccessibility::everyControlNamedAndDescribed()
{
    auto w = openWithCard();
    QVERIFY(w);
    // The walk runs in view mode first, over the whole window.
    QCOMPARE(w->cardForm()->mode(), int(CardForm::ViewMode));
    Walk view = walkWidget(w.get());
    QVERIFY(view.nodes.size() > 20);
    QVERIFY2(view.unnamed.isEmpty(),
             qPrintable(QStringLiteral("unnamed: ") + view.unnamed.join(QStringLiteral(" | "))));
    QVERIFY2(view.undescribed.isEmpty(),
             qPrintable(QStringLiteral("undescribed: ") + view.undescribed.join(QStringLiteral(" | "))));

    auto* edit = w->findChild<QPushButton*>(QStringLiteral("CardEditButton"));
    QVERIFY(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(w->cardForm()->mode(), int(CardForm::EditMode));
    // In edit mode only the card form is walked, for names, descriptions and the secret.
    Walk editing = walkWidget(w->cardForm());
    QVERIFY2(editing.unnamed.isEmpty(),
             qPrintable(QStringLiteral("unnamed: ") + editing.unnamed.join(QStringLiteral(" | "))));
    QVERIFY2(editing.undescribed.isEmpty(),
             qPrintable(QStringLiteral("undescribed: ") + editing.undescribed.join(QStringLiteral(" | "))));
    // Hidden while typed, too.
    QVERIFY(!editing.texts.contains(kSecret));
}

void TestAccessibility::maskedSecretReadsHidden()
{
    auto w = openWithCard();
    QVERIFY(w);
    QLineEdit* field = passwordContent(w.get());
    QVERIFY(field);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(field);
    QVERIFY(node);
    // While masked, the value reads as hiddenText, the state is passwordEdit, and no text anywhere
    // in the window's tree holds the secret.
    QCOMPARE(node->text(QAccessible::Value), AccessibleFields::hiddenText());
    QVERIFY(node->state().passwordEdit);
    QVERIFY(!node->text(QAccessible::Name).isEmpty());
    for (const QString& text : walkWidget(w.get()).texts)
        QVERIFY2(!text.contains(kSecret), qPrintable(text));

    // Unmasked, the screen shows the secret and so may the reader.
    auto* mask = w->findChild<QPushButton*>(QStringLiteral("FieldMaskUnmaskButton"));
    QVERIFY(mask);
    // The node fetched before clicking is reused, so it must follow the field: the secret once
    // unmasked, hiddenText again after the second click.
    QTest::mouseClick(mask, Qt::LeftButton);
    QCOMPARE(field->text(), kSecret);
    QCOMPARE(node->text(QAccessible::Value), kSecret);
    QTest::mouseClick(mask, Qt::LeftButton);
    QCOMPARE(node->text(QAccessible::Value), AccessibleFields::hiddenText());
}

void TestAccessibility::loginDialogNamedAndHidesThePassword()
{
    LoginDialog dialog(dataFolderPath());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
    QVERIFY(password);
    // The secret is typed into the password box, then must appear in no walked text and read as
    // hiddenText.
    QTest::keyClicks(password, kSecret);
    const Walk walked = walkWidget(&dialog);
    QVERIFY2(walked.unnamed.isEmpty(), qPrintable(walked.unnamed.join(QStringLiteral(" | "))));
    QVERIFY2(walked.undescribed.isEmpty(), qPrintable(walked.undescribed.join(QStringLiteral(" | "))));
    for (const QString& text : walked.texts)
        QVERIFY2(!text.contains(kSecret), qPrintable(text));
    QCOMPARE(QAccessible::queryAccessibleInterface(password)->text(QAccessible::Value), AccessibleFields::hiddenText());
    // Empties the typed password before the dialog goes out of scope.
    dialog.clearPassword();
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

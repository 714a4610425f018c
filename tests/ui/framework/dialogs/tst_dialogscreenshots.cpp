// Pictures of this folder's dialogs and of the style view, filled as a user
// sees them, in the light and the dark style (saved only when
// LUMERIS_SCREENSHOT_DIR names a folder). Each must render.

#include "commscore/account/CoreAccount.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/presence/AdvancedPresenceRecord.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/CoreFormRecord.h"
#include "tests/support/PageEngine.h"
#include "tests/support/Screenshots.h"
#include "ui/framework/dialogs/ContactPickDialog.h"
#include "ui/framework/dialogs/PresenceNoteDialog.h"
#include "ui/framework/dialogs/SmallListDialog.h"
#include "ui/framework/dialogs/ResultDialog.h"
#include "ui/windows/StyleViewWindow.h"

#include <QLineEdit>
#include <QQuickItem>
#include <QTest>

#include <functional>
#include <memory>

// Each data row builds one dialog in one style, while the style view has a case of its own. Both
// set the shared UiStyle before they grab a picture, so no picture depends on which case ran
// before.
class tst_DialogScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogs_data();
    void dialogs();
    void styleView();

private:
    // Held by pointer so that its life runs from initTestCase to cleanupTestCase instead of
    // matching that of the test object.
    std::unique_ptr<CoreProcessGuard> m_core;
    // Parent of the service, which is therefore not deleted by hand. As a member it goes only with
    // the test object, after cleanupTestCase.
    QObject m_owner;
    CoreAccount *m_account = nullptr;
    CoreService *m_service = nullptr;
};

void tst_DialogScreenshots::initTestCase()
{
    // The guard comes first and the account is deleted before it is reset, so the account exists
    // only while the guard does.
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    m_account = new CoreAccount(QStringLiteral("shots@lumeris.test"), QStringLiteral("Shots"), {}, {});
    m_service = new CoreService(&m_owner);
    m_service->addItem(1, QStringLiteral("Anna Berg"), QStringLiteral("anna@lumeris.test"));
    m_service->addItem(2, QStringLiteral("Bo Chen"), QStringLiteral("bo@lumeris.test"));
}

void tst_DialogScreenshots::cleanupTestCase()
{
    delete m_account;
    m_core.reset();
}

void tst_DialogScreenshots::dialogs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    // Four names in two styles give eight rows. A tag such as "small-list-dark" is also the base
    // name of the picture that the row saves. A new name needs its own branch in dialogs(),
    // because the last branch there takes whatever is left.
    for (const char *name : {"small-list", "result-password", "contact-pick", "presence-note"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1-light").arg(QLatin1String(name)))) << QString::fromLatin1(name) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1-dark").arg(QLatin1String(name)))) << QString::fromLatin1(name) << true;
    }
}

void tst_DialogScreenshots::dialogs()
{
    QFETCH(QString, name);
    QFETCH(bool, dark);

    // The style is set before the dialog is built, so the constructor already sees the right
    // colours.
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(dark);
    std::unique_ptr<QWidget> dialog;
    if (name == QLatin1String("small-list")) {
        dialog.reset(new SmallListDialog(QStringLiteral("the call transfer"),
                                         QStringLiteral("the call park\nthe conference"), m_account));
    } else if (name == QLatin1String("result-password")) {
        // Kept under its own type until the password is filled in, since the QWidget pointer that
        // takes it over does not offer passwordEdit().
        auto *result = new ResultDialog(QStringLiteral("conference@lumeris.test"), 2, false);
        result->passwordEdit()->setText(QStringLiteral("secret"));
        dialog.reset(result);
    } else if (name == QLatin1String("contact-pick")) {
        CoreFormRecord record;
        record.entries = {{QLatin1String(CoreFormRecord::OptionEntry), true},
                          {QLatin1String(CoreFormRecord::LimitEntry), 8},
                          {QLatin1String(CoreFormRecord::NameEntry), QStringLiteral("Weekly planning")}};
        auto *pick = new ContactPickDialog(QStringLiteral("r"), record, false, 8, CoreServiceRef(m_service));
        pick->fillContacts({QStringLiteral("anna@lumeris.test"), QStringLiteral("bo@lumeris.test"),
                            QStringLiteral("guest@example.test")});
        dialog.reset(pick);
    } else {
        auto *note = new PresenceNoteDialog(m_account);
        AdvancedPresenceRecord detected;
        detected.setText(2, QStringLiteral("+01:00"));
        detected.setText(4, QStringLiteral("Berlin"));
        detected.setText(5, QStringLiteral("Head office"));
        // The detected record carries three texts and the second record stays empty.
        note->setData(detected, AdvancedPresenceRecord());
        note->applyCoreSetting();
        dialog.reset(note);
    }
    // The unique_ptr owns the dialog. If closing deleted it as well, it would be deleted twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QImage image = dialog->grab().toImage();
    QVERIFY(!image.isNull());
    QVERIFY(Screenshots::save(image, QStringLiteral("%1-%2.png").arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light"))));
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(false);
}

// One window serves both pictures and the style changes while it is open, so this also covers
// restyling a page that is already loaded. The dialogs, in contrast, are built anew for each row.
void tst_DialogScreenshots::styleView()
{
    auto *window = new StyleViewWindow();
    QVERIFY(window->loadPage());
    // Toggled once before the loop, so that both pictures show the selector in the same state.
    window->toggleFontSelector();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (bool dark : {false, true}) {
        UiStyle::instance()->setDefaults(2, false);
        UiStyle::instance()->setDarkMode(dark);
        const QImage image = Screenshots::grabItem(window->rootObject());
        QVERIFY(!image.isNull());
        QVERIFY(Screenshots::save(image, dark ? QStringLiteral("style-view-dark.png") : QStringLiteral("style-view-light.png")));
    }
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(false);
    // The window has no parent and no smart pointer, so the case deletes it itself.
    delete window;
}

QTEST_MAIN(tst_DialogScreenshots)
#include "tst_dialogscreenshots.moc"

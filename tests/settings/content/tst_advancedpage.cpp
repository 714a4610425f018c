/*
 * Drives the advanced settings page through its model, on a signed-in test account, and compares
 * what the items show with what reaches the stores. A test prepares stores or configuration,
 * builds a page, finds an item by its text id, acts on it as a view would, and then reads the
 * store or the content's signals. A second page built in the same test shows what a fresh fill
 * makes of the stored values. Settings, configuration and the account outlive a single test, so
 * cleanup and the ends of the credential tests take their changes back.
 */
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreAccountCredentials.h"
#include "commscore/account/CoreRoomInformation.h"
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreAdvancedQueries.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "commscore/settings/StoredSettingKey.h"
#include "commscore/settings/UserSettingKey.h"
#include "menus/actions/ConfigValueEntry.h"
#include "settings/content/AdvancedSettingsContent.h"
#include "settings/content/AdvancedSettingsItems.h"
#include "settings/content/SettingsContents.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace SettingsItemTextId;

namespace {

// One model with its advanced page, filled from what is stored at the moment of construction.
// Tests therefore prepare stores and configuration first, and build another one to see a later
// state. Both pointers are taken from the model and are meant for use while this object lives.
struct AdvancedPage
{
    explicit AdvancedPage(CoreAccount *account)
    {
        // The pages have to be rebuilt for the account before one can be looked up. content stays
        // null when there is no such page or its content is of another class.
        model.rebuildPages(SettingsContext::forAccount(account));
        page = model.findPage(SettingsPageType::Advanced);
        content = page ? qobject_cast<AdvancedSettingsContent *>(page->content()) : nullptr;
    }
    // Returns the first match in section order, or null when no section has the item, which tests
    // use to prove that an item is absent. page must not be null here.
    SettingsItem *item(int textId) const
    {
        for (SettingsSection *section : page->sections()) {
            if (SettingsItem *found = section->findItem(textId))
                return found;
        }
        return nullptr;
    }

    SettingsModel model{nullptr, nullptr};
    SettingsPage *page = nullptr;
    AdvancedSettingsContent *content = nullptr;
};

// Opens the scope anew and reads the store itself, so a value held just by the page does not
// count. A missing key gives an invalid QVariant, which reads as 0 or as empty text after
// conversion.
QVariant proxyValue(int key)
{
    return CoreSettingsStore::open(CoreSettingsStore::ProxyScope)
        .read(StoredSettingKey(CoreSettingsStore::ProxyScope, key), QVariant());
}

// An invalid value removes the key, so that the setting's default applies again. A plain false is
// a valid QVariant and is written: storeGlobal(55, false) stores false, it does not remove the
// key.
void storeGlobal(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (value.isValid())
        scope.write(GlobalSettingKey(id), value);
    else
        scope.remove(GlobalSettingKey(id));
}

} // namespace

// Qt Test calls initTestCase once, then the slots in the order declared here, with cleanup after
// every data row. A slot ending in _data supplies the rows of its namesake.
class TestAdvancedPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void loggingSwitchesGoTogether();
    void diagnosticsAreSentOnlyWhenConfirmed_data();
    void diagnosticsAreSentOnlyWhenConfirmed();
    void proxyModes();
    void proxyValuesAreChecked_data();
    void proxyValuesAreChecked();
    void serviceCredentialsAreStoredWhenEditingEnds();
    void credentialKindsByExportAndConfiguration();
    void roomFieldsFollowTheProvider();

private:
    // Shared by the whole run and started in initTestCase. Credentials and user settings written
    // to this account are still there for the next test.
    SignedInCore m_core{QStringLiteral("advanced@lumeris.test"), QStringLiteral("Advanced Tester")};
};

void TestAdvancedPage::initTestCase()
{
    // Configuration is reset before the sign-in, so that the core starts without leftover values.
    // The contents are registered before a test builds its first page, because AdvancedPage takes
    // the content from the page in its constructor.
    CoreControl::reset();
    QVERIFY(m_core.start());
    registerSettingsContents();
}

void TestAdvancedPage::cleanup()
{
    // Invalid values remove the three settings; loggingSwitchesGoTogether relies on 55 and 56
    // being at their defaults when it starts.
    for (const int id : {55, 56, 30})
        storeGlobal(id, QVariant());
    for (const int id : {95, 105})
        CoreControl::setConfigurationValue(id, QVariant());
    CoreAdvancedQueries::reset();
    // A test that failed halfway can leave its box open, and the next test would find that one.
    // Plain delete takes effect at once; a deferred delete would leave the box visible and this
    // loop would not end.
    while (MessageBoxDialog *box = visibleMessageBox())
        delete box;
}

void TestAdvancedPage::loggingSwitchesGoTogether()
{
    AdvancedPage advanced(m_core.account());
    QVERIFY(advanced.content);
    SettingsItem *detailed = advanced.item(DetailedLogging);
    SettingsItem *second = advanced.item(WebContentLogging);
    QVERIFY(detailed && second);
    // With nothing stored, detailed logging is on and web content logging is off but usable. The
    // steps below start from this state.
    QVERIFY(detailed->isOn());
    QVERIFY(!second->isOn());
    QVERIFY(second->isEnabled());
    QSignalSpy logging(advanced.content, &AdvancedSettingsContent::storedSetting55Changed);
    QSignalSpy option(advanced.content, &AdvancedSettingsContent::storedSetting56Changed);

    second->setOn(true);
    QCOMPARE(option.count(), 1);
    // Detailed logging off takes the second switch with it, off and greyed.
    detailed->setOn(false);
    QCOMPARE(logging.count(), 1);
    QCOMPARE(logging.last().at(0).toBool(), false);
    QVERIFY(!second->isOn());
    QVERIFY(!second->isEnabled());
    QCOMPARE(option.last().at(0).toBool(), false);
    // The fallback is true on purpose: a missing key would read as true, so false proves that the
    // value was really written.
    QCOMPARE(CoreSettingsStore::open(CoreSettingsStore::GlobalScope).read(GlobalSettingKey(56), true).toBool(), false);
    // Back on: usable again, still off.
    detailed->setOn(true);
    QVERIFY(second->isEnabled());
    QVERIFY(!second->isOn());

    // A change made elsewhere moves the switch.
    storeGlobal(55, false);
    // The store was changed behind the page's back, so the check waits for the notification
    // instead of expecting the switch to have moved already.
    QTRY_VERIFY(!detailed->isOn());
}

void TestAdvancedPage::diagnosticsAreSentOnlyWhenConfirmed_data()
{
    // The column chooses the button to press, and with it whether one confirmation or none is
    // expected.
    QTest::addColumn<bool>("send");
    QTest::newRow("send") << true;
    QTest::newRow("don't send") << false;
}

void TestAdvancedPage::diagnosticsAreSentOnlyWhenConfirmed()
{
    QFETCH(bool, send);
    AdvancedPage advanced(m_core.account());
    QSignalSpy confirmed(advanced.content, &AdvancedSettingsContent::diagnosticsConfirmed);
    // Emitting the item's own signal stands in for a click in the view. The box may open later
    // than this call returns, hence the wait that follows.
    emit advanced.item(SendDiagnostics)->clicked();
    QTRY_VERIFY(visibleMessageBox());
    MessageBoxDialog *box = visibleMessageBox();
    // Opening the question must not count as consent; the signal may come after the answer and not
    // before.
    QCOMPARE(confirmed.count(), 0);
    const QDialogButtonBox::ButtonRole role = send ? QDialogButtonBox::YesRole : QDialogButtonBox::NoRole;
    QPushButton *button = nullptr;
    // The button is found by its role, not by its label, so the test does not depend on the
    // language of the box.
    for (QPushButton *candidate : box->findChildren<QPushButton *>()) {
        if (box->buttonBox()->buttonRole(candidate) == role)
            button = candidate;
    }
    QVERIFY(button);
    button->click();
    // The box has to be gone before the count is final, since the answer may be handled while it
    // closes.
    QTRY_VERIFY(!visibleMessageBox());
    QCOMPARE(confirmed.count(), send ? 1 : 0);
}

void TestAdvancedPage::proxyModes()
{
    AdvancedPage advanced(m_core.account());
    auto *proxy = qobject_cast<ProxySelectionItem *>(advanced.item(ProxySettings));
    QVERIFY(proxy);
    QVERIFY(proxy->noProxy());
    // Only a choice stores: false changes nothing.
    proxy->setSystemProxy(false);
    QVERIFY(proxy->noProxy());
    proxy->setClientProxy(true);
    QVERIFY(proxy->clientProxy());
    QVERIFY(!proxy->noProxy());
    // Key 4 holds the mode: 2 for the client's own proxy, and 0 for none as checked at the end.
    // Keys 0 and 1 hold the server and the port.
    QCOMPARE(proxyValue(4).toInt(), 2);
    proxy->setServer(QStringLiteral("proxy.example.org"));
    proxy->setPort(QStringLiteral("8080"));
    QCOMPARE(proxyValue(0).toString(), QStringLiteral("proxy.example.org"));
    QCOMPARE(proxyValue(1).toString(), QStringLiteral("8080"));

    // A new page reads what is stored.
    AdvancedPage again(m_core.account());
    auto *shown = qobject_cast<ProxySelectionItem *>(again.item(ProxySettings));
    QVERIFY(shown->clientProxy());
    QCOMPARE(shown->port(), QStringLiteral("8080"));
    shown->setNoProxy(true);
    QCOMPARE(proxyValue(4).toInt(), 0);
}

void TestAdvancedPage::proxyValuesAreChecked_data()
{
    // field is the name of a property of the proxy item, text the value given to it, and stored
    // tells whether the value is accepted. Empty text is accepted for a server, so a server can be
    // cleared.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");

    QTest::newRow("server") << "server" << "proxy-1.example.org" << true;
    QTest::newRow("address") << "secureServer" << "10.0.0.1" << true;
    QTest::newRow("empty server") << "server" << "" << true;
    QTest::newRow("blank in server") << "server" << "proxy example" << false;
    QTest::newRow("scheme") << "server" << "http://proxy" << false;
    QTest::newRow("control character") << "secureServer" << "proxy\x01" << false;
    QTest::newRow("10,000 characters") << "server" << QString(10000, QLatin1Char('a')) << false;
    QTest::newRow("port") << "port" << "3128" << true;
    // The two sides of the upper limit: 65535 is stored here, while 65536 below is refused.
    QTest::newRow("highest port") << "securePort" << "65535" << true;
    QTest::newRow("negative port") << "port" << "-1" << false;
    QTest::newRow("port too high") << "port" << "65536" << false;
    QTest::newRow("port with a letter") << "securePort" << "80a" << false;
}

void TestAdvancedPage::proxyValuesAreChecked()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, stored);
    // The position in the list is the storage key: server is 0, port 1, secureServer 2 and
    // securePort 3. Reordering the names would make the test read the wrong key.
    const int key = QStringList{"server", "port", "secureServer", "securePort"}.indexOf(field);
    // Written before the page is built. A refused value must leave this text in place, and an
    // accepted empty server must replace it, so both outcomes can be told apart.
    CoreSettingsStore::open(CoreSettingsStore::ProxyScope)
        .write(StoredSettingKey(CoreSettingsStore::ProxyScope, key), QStringLiteral("before"));

    AdvancedPage advanced(m_core.account());
    auto *proxy = qobject_cast<ProxySelectionItem *>(advanced.item(ProxySettings));
    QVERIFY(proxy);
    // setProperty returns true when the item declares such a property, which guards against a
    // misspelt name. Whether the value was accepted shows in the store and in refusal().
    QVERIFY(proxy->setProperty(qPrintable(field), text));
    QCOMPARE(proxyValue(key).toString(), stored ? text : QStringLiteral("before"));
    QCOMPARE(proxy->refusal().isEmpty(), stored);
}

void TestAdvancedPage::serviceCredentialsAreStoredWhenEditingEnds()
{
    CoreAccountCredentials *credentials = CoreAccountCredentials::of(m_core.account());
    // Stored before the page is built, because the item takes the user name from the account when
    // it is filled.
    credentials->setCredential(3, CoreCredential{QStringLiteral("svc-user"), QStringLiteral("s3cret")});
    AdvancedPage advanced(m_core.account());
    auto *item = qobject_cast<CredentialsItem *>(advanced.item(CredentialsKind3));
    QVERIFY(item);
    QCOMPARE(item->username(), QStringLiteral("svc-user"));
    // The stored password is not handed to the page.
    QVERIFY(item->password().isEmpty());
    QVERIFY(item->isPasswordStored());
    QSignalSpy changed(advanced.content, &AdvancedSettingsContent::credentialsChanged);

    // Typing stores nothing; finishing does, and the emptied password field
    // keeps the stored password.
    item->setUsername(QStringLiteral("svc"));
    item->setUsername(QStringLiteral("svc-other"));
    QCOMPARE(credentials->credential(3).userName, QStringLiteral("svc-user"));
    emit item->editingFinished();
    // Compares user name and password together: the new name is stored with the old password,
    // although the page's password field was empty.
    QCOMPARE(credentials->credential(3), (CoreCredential{QStringLiteral("svc-other"), QStringLiteral("s3cret")}));
    QCOMPARE(changed.count(), 1);
    // Argument 2 of the signal is the credential kind and argument 1 the credential as it was
    // before the change, hence the old user name.
    QCOMPARE(changed.last().at(2).toInt(), 3);
    QCOMPARE(changed.last().at(1).value<CoreCredential>().userName, QStringLiteral("svc-user"));
    QCOMPARE(credentials->changeCount(), 1);

    // A new password replaces the stored one; finishing again unchanged
    // stores nothing more.
    item->setPassword(QStringLiteral("n3w"));
    emit item->editingFinished();
    QCOMPARE(credentials->credential(3).password, QStringLiteral("n3w"));
    // The field is emptied after storing. The next editingFinished therefore sees an empty
    // password, which means keep the stored one, and the count stays at 2.
    QVERIFY(item->password().isEmpty());
    emit item->editingFinished();
    QCOMPARE(changed.count(), 2);

    // Both fields empty: nothing is stored.
    credentials->setCredential(3, CoreCredential());
    AdvancedPage empty(m_core.account());
    auto *blank = qobject_cast<CredentialsItem *>(empty.item(CredentialsKind3));
    emit blank->editingFinished();
    QCOMPARE(credentials->credential(3), CoreCredential());
}

void TestAdvancedPage::credentialKindsByExportAndConfiguration()
{
    CoreAccountCredentials *credentials = CoreAccountCredentials::of(m_core.account());
    credentials->setCredential(1, CoreCredential{QStringLiteral("vm-user"), QStringLiteral("pw")});
    {
        AdvancedPage advanced(m_core.account());
        auto *voicemail = qobject_cast<CredentialsItem *>(advanced.item(CredentialsKind1));
        QVERIFY(voicemail);
        QVERIFY(voicemail->isReadOnly());
        QVERIFY(voicemail->password().isEmpty());
        QVERIFY(advanced.item(ServerUserName));
    }
    // An exported text hides the provider's kinds and the server's name.
    CoreAdvancedQueries::setExportedText(QStringLiteral("exported"));
    // Both conditions are set together, so the checks below cover their joint effect and not which
    // of them hides which item.
    credentials->setServiceCredentialsHidden(true);
    {
        AdvancedPage advanced(m_core.account());
        QVERIFY(!advanced.item(CredentialsKind1));
        QVERIFY(!advanced.item(ServerUserName));
        QVERIFY(!advanced.item(CredentialsKind3));
    }
    // This flag sits on the account's credentials and cleanup does not touch it, so it is taken
    // back here. The exported text is reset by cleanup.
    credentials->setServiceCredentialsHidden(false);
    CoreCredentialSet set;
    // The set is read, changed and written as a whole, so removing kind 1 leaves the other kinds
    // as they are.
    QVERIFY(credentials->readSet(&set));
    set.remove(1);
    credentials->writeSet(set);
}

void TestAdvancedPage::roomFieldsFollowTheProvider()
{
    CoreControl::setConfigurationValue(95, true);
    CoreSettingsScope user = CoreSettingsStore::open(CoreSettingsStore::ContextScope,
                                                     m_core.account()->userSettings());
    // The dial-in number is stored with a prefix in front, and the page shows it without: prefix
    // plus "+49 30 1234" appears as "+49 30 1234".
    user.write(UserSettingKey(16), AdvancedSettingsContent::dialInPrefix() + QStringLiteral("+49 30 1234"));
    AdvancedPage advanced(m_core.account());
    QVERIFY(advanced.item(MyRoomDialInNumber));
    QCOMPARE(advanced.item(MyRoomDialInNumber)->value(), QStringLiteral("+49 30 1234"));
    QVERIFY(!advanced.item(MyRoomDialInNumber)->isReadOnly());

    // The provider's four values in key order: 16, 17, 18, 19.
    CoreRoomInformation::of(m_core.account())->report(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                                       QStringLiteral("<b>d</b>"));
    // Reported values reach the items of a page that is already open. The second value is the
    // conference id and the third the moderator code, so "b" and "c" are easily swapped. Markup in
    // the fourth stays plain text.
    QCOMPARE(advanced.item(MyRoomDialInNumber)->value(), QStringLiteral("a"));
    QCOMPARE(advanced.item(MyRoomModeratorCode)->value(), QStringLiteral("c"));
    QCOMPARE(advanced.item(MyRoomConferenceId)->value(), QStringLiteral("b"));
    QCOMPARE(advanced.item(MyRoomGuestCode)->value(), QStringLiteral("<b>d</b>"));

    // The user's edit is kept for the account.
    advanced.item(MyRoomModeratorCode)->setValue(QStringLiteral("4711"));
    // Key 18 is the third of the reported values, the moderator code. The scope opened before the
    // edit sees the new value.
    QCOMPARE(user.read(UserSettingKey(18), QString()).toString(), QStringLiteral("4711"));

    CoreControl::setConfigurationValue(105, true);
    // Configuration 105 makes the room fields read-only, checked on a page built after it was set.
    AdvancedPage readOnly(m_core.account());
    QVERIFY(readOnly.item(MyRoomGuestCode)->isReadOnly());
}

// Supplies main() with the application object. The moc include below is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAdvancedPage)
#include "tst_advancedpage.moc"

/*
 * Builds the rows of the extensions page and carries their switches to whatever holds the state
 * behind them. fillSection() picks the work by section kind: account options are bound to stored
 * settings, the mail switch drives the integration and its plug-in registration, and the extension
 * rows follow the core's list model. The account and the extension column are kept in members,
 * because slots and later insertions need them after the fill. Extension rows and their labels
 * carry a guarded pointer to their extension in a dynamic property, which is how slots and text
 * lookups get from a row to its extension. State coming from the core is shown under a mark that
 * keeps it from being sent back as a user's edit.
 */
#include "settings/content/ExtensionsSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreAccountRefresh.h"
#include "commscore/extensions/CoreExtension.h"
#include "commscore/extensions/CoreExtensionList.h"
#include "commscore/extensions/CoreIntegrationQueries.h"
#include "commscore/extensions/CoreMailIntegration.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsReport.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "commscore/settings/MachineSettingKey.h"
#include "menus/actions/ConfigValueEntry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

namespace {

// Stored settings of the page.
constexpr int optionAKey = 68;           // user key
constexpr int optionBKey = 67;           // user key
// Serves both the account query that gives the switch its first position and the setting the
// switch is bound to.
constexpr int integrationStateKey = 83;  // client key
// Read in the global scope; extensionsConfiguration is the fallback when nothing is stored.
constexpr int extensionsShownKey = 59;   // client key
constexpr int extensionSourceKey = 60;   // client key
// Kept in the machine scope, and set once the plug-in is found registered for this installation's
// path.
constexpr int registrationCheckedKey = 4; // system key
// Client configuration.
constexpr int optionAConfiguration = 225;
constexpr int optionBConfiguration = 416;
// Needed together with optionBConfiguration; one of the two alone does not bring up the second
// option.
constexpr int optionBSecondConfiguration = 12;
constexpr int extensionsConfiguration = 364;
constexpr int extensionSourceConfiguration = 365;
// Without it, extensions that need an account are left out of the list.
constexpr int accountExtensionsConfiguration = 459;
// The account's query for the integration's state, and its kind.
constexpr int integrationQueryKind = 3;

// The dynamic property that holds a row's extension.
const char extensionProperty[] = "lumerisExtension";

// A context without a configuration counts as one where the id is off.
bool configuredOn(const SettingsContext &context, int id)
{
    const CoreConfiguration *configuration = context.configuration();
    return configuration && configuration->boolValue(id);
}

// The mail client the integration needs, named where it is missing.
QString hostRequirement()
{
    return QStringLiteral("a desktop mail client that takes the presence plug-ins");
}

} // namespace

ExtensionsSettingsContent::ExtensionsSettingsContent(QObject *coreObject, QObject *parent)
    : SettingsPageContent(parent)
    , m_coreObject(qobject_cast<CoreSettingsReport *>(coreObject))
{
    // A core object of another type leaves the model null too, and fillExtensionList() then adds
    // no rows.
    if (m_coreObject)
        m_extensionsModel = m_coreObject->listModel(0);
}

ExtensionsSettingsContent::~ExtensionsSettingsContent() = default;

QString ExtensionsSettingsContent::registrationRequest()
{
    return QStringLiteral("--handle_plugin_settings --outlook");
}

// The registration request with one argument more; checkRegistrationOnce() sends it when the
// plug-in is not found registered for the expected path.
QString ExtensionsSettingsContent::recordRequest()
{
    return QStringLiteral("--handle_plugin_settings --outlook --outlook_instOptUpdate");
}

// Relative to the directory of the running application, not to the working directory.
QString ExtensionsSettingsContent::pluginRelativePath()
{
    return QStringLiteral("plugins/Outlook/statusbridge.exe");
}

QString ExtensionsSettingsContent::defaultSourceText()
{
    return QStringLiteral("provider");
}

QString ExtensionsSettingsContent::managedSourceText()
{
    return QStringLiteral("managed");
}

// Null for a null item, for an item without the property, such as the column itself, and for an
// extension that has been destroyed. Callers have to check the result.
CoreExtension *ExtensionsSettingsContent::extensionOf(const QObject *item)
{
    if (!item)
        return nullptr;
    // A guarded pointer: a row outlives an extension the core drops.
    return item->property(extensionProperty).value<QPointer<CoreExtension>>().data();
}

void ExtensionsSettingsContent::setActive(bool active)
{
    SettingsPageContent::setActive(active);
    if (!active || !m_account || !m_integrationSwitch)
        return;
    CoreMailIntegration *integration = CoreMailIntegration::of(m_account.data());
    // The registration can disappear after the section was filled, so it is looked at again
    // whenever the page becomes active. This step just takes the switch back to off; a
    // registration that has appeared meanwhile does not turn it on.
    if (integration && !integration->isRegistered())
        m_integrationSwitch->setOn(false);
}

void ExtensionsSettingsContent::fillSection(SettingsSection *section, const SettingsContext &context,
                                           QObject *parent)
{
    // The first account seen stays the page's account: a later context does not replace it while
    // it is set, so all sections and slots work on the same one.
    if (!m_account)
        m_account = context.account();
    switch (section->type()) {
    case SettingsSectionType::ExtensionOptions:
        fillAccountSwitches(section, context, parent);
        fillIntegrationSwitch(section, parent);
        break;
    case SettingsSectionType::ExtensionsReserved:
        // This section gets no rows; its fill is the occasion to store the default extension
        // source.
        fillSourceDefault(context);
        break;
    case SettingsSectionType::ExtensionList:
        fillExtensionList(section, context, parent);
        break;
    default:
        LOG(4) << "The Extensions page has no section of kind" << section->type();
        break;
    }
}

void ExtensionsSettingsContent::fillAccountSwitches(SettingsSection *section, const SettingsContext &context,
                                                   QObject *parent)
{
    using namespace SettingsItemTextId;
    CoreAccount *account = m_account.data();
    if (!account) {
        LOG(4) << "The extension options have no account";
        return;
    }
    // Without user settings the options have nowhere to be stored, so no rows are added.
    if (!account->userSettings())
        return;
    if (!context.configuration()) {
        LOG(4) << "The extension options have no configuration";
        return;
    }
    const auto addOption = [&](int textId, int key) {
        auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, parent);
        // The entry is a child of the row, so the binding lasts as long as the row does.
        bindOn(item, new ConfigValueEntry(key, false, account, item));
        section->addItem(item);
    };
    if (configuredOn(context, optionAConfiguration))
        addOption(ExtensionsAccountOptionA, optionAKey);
    // With optionBConfiguration on and optionBSecondConfiguration off, the row is missing
    // altogether rather than shown as off.
    if (configuredOn(context, optionBConfiguration) && configuredOn(context, optionBSecondConfiguration))
        addOption(ExtensionsAccountOptionB, optionBKey);
}

void ExtensionsSettingsContent::fillIntegrationSwitch(SettingsSection *section, QObject *parent)
{
    using namespace SettingsItemTextId;
    CoreAccount *account = m_account.data();
    if (!account) {
        LOG(4) << "The mail integration switch has no account";
        return;
    }
    CoreMailIntegration *integration = CoreMailIntegration::of(account);
    if (!integration)
        return;
    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, MailIntegration, parent);
    m_integrationSwitch = item;
    // Both must hold: an account whose state says on still starts with the switch off when the
    // plug-in is not registered on this computer.
    const bool on = CoreIntegrationQueries::accountQuery(account, integrationStateKey, integrationQueryKind)
                    && integration->isRegistered();
    // Set before the connections below, so that showing the first position neither writes the
    // setting nor starts onIntegrationSwitchChanged().
    item->setOn(on);
    item->addChild(new SettingsItem(SettingsItemType::Label, this, MailIntegrationDesc, item));

    auto *stored = ConfigValueEntry::ConfigValueEntryFromSetting(integrationStateKey, on, account->userSettings(),
                                                                 item);
    // First half of a two-way binding: a change of the stored setting moves the switch, and the
    // next connection carries the switch back to the setting.
    bool ok = CHECKED_CONNECT(stored, &ConfigValueEntry::changed, item, &SettingsItem::setOn);
    ok = CHECKED_CONNECT(item, &SettingsItem::onChanged, stored, &ConfigValueEntry::setBoolValue) && ok;
    // Qt runs slots in the order they were connected, so the setting is handed the new position
    // before the integration is switched. A failure in the slot therefore does not hold back the
    // stored value.
    ok = CHECKED_CONNECT(item, &SettingsItem::onChanged, this, &ExtensionsSettingsContent::onIntegrationSwitchChanged)
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the mail integration switch:"), MailIntegration);
    section->addItem(item);
}

// Takes the steps in a fixed order: look for the mail client, prepare the integration, see to the
// plug-in's registration, then enable or disable. A missing client, a failed preparation or a
// failed enable sets an error and ends the run; a failed registration is only remembered. No path
// moves the switch back.
void ExtensionsSettingsContent::onIntegrationSwitchChanged(bool on)
{
    using namespace SettingsItemTextId;
    CoreAccount *account = m_account.data();
    CoreMailIntegration *integration = account ? CoreMailIntegration::of(account) : nullptr;
    if (!integration || !m_integrationSwitch)
        return;
    // Asked for both directions, so switching off without a mail client also ends here with the
    // error.
    if (!CoreIntegrationQueries::hostAvailable()) {
        LOG(1) << "The mail integration has no mail client to work with";
        m_integrationSwitch->setErrorTextId(MailIntegrationHostMissing);
        return;
    }
    LOG(1) << "The mail integration is switched" << (on ? "on" : "off");
    if (!integration->isReady())
        integration->prepare();
    // Asked again because prepare() is judged by the state it leaves behind, not by a result of
    // its own.
    if (!integration->isReady()) {
        LOG(4) << "The mail integration could not be prepared";
        m_integrationSwitch->setErrorTextId(MailIntegrationFailed);
        return;
    }
    LOG(1) << "The mail integration is ready";
    // Kept until the end so that the integration is still enabled when the request to the updater
    // fails; the error then appears after that step.
    bool registrationFailed = false;
    if (on) {
        if (!integration->isRegistered()) {
            LOG(1) << "The mail plug-in is registered through the updater";
            // Without its plug-in the mail client shows nothing: the switch
            // says so rather than looking as if all worked.
            registrationFailed = !CoreIntegrationQueries::handOverPluginRequest(registrationRequest());
        } else {
            // A plug-in that is registered already may belong to another path, which this check
            // looks into.
            checkRegistrationOnce();
        }
    }
    if (!integration->enable(on)) {
        // The switch keeps the user's position; the next fill shows what the
        // core holds.
        LOG(4) << "The mail integration could not be" << (on ? "enabled" : "disabled");
        m_integrationSwitch->setErrorTextId(MailIntegrationFailed);
        return;
    }
    LOG(1) << "The mail integration took the switch";
    // Also removes the error of an earlier attempt. If the hand-over failed but enable()
    // succeeded, the row shows MailIntegrationFailed; if both went well, or the switch went off,
    // it shows none.
    m_integrationSwitch->setErrorTextId(registrationFailed ? MailIntegrationFailed : NoError);
}

// Looks for a registration that matches this installation's plug-in path. Once it is found, the
// flag is stored and later calls return at the first read; until then, each call compares the path
// again and sends the record request.
void ExtensionsSettingsContent::checkRegistrationOnce()
{
    CoreSettingsScope machine = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    // A flag that was never stored reads as false, so the first call does the check.
    if (machine.read(MachineSettingKey(registrationCheckedKey), false).toBool())
        return;
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(pluginRelativePath());
    if (CoreIntegrationQueries::pluginRegisteredFor(path)) {
        machine.write(MachineSettingKey(registrationCheckedKey), true);
        return;
    }
    // Not recorded yet: the updater records it, and the check runs again
    // next time.
    CoreIntegrationQueries::handOverPluginRequest(recordRequest());
}

// A stored value wins over the configuration in both directions: a stored false hides the list
// even where the configuration allows it. The configuration counts when nothing is stored, and
// without an account that fallback is false.
bool ExtensionsSettingsContent::extensionsShown(const SettingsContext &context) const
{
    const bool byConfiguration = m_account && configuredOn(context, extensionsConfiguration);
    return CoreSettingsStore::open(CoreSettingsStore::GlobalScope)
        .read(GlobalSettingKey(extensionsShownKey), byConfiguration)
        .toBool();
}

void ExtensionsSettingsContent::fillSourceDefault(const SettingsContext &context)
{
    if (!m_account) {
        LOG(4) << "The extension source has no account";
        return;
    }
    const CoreConfiguration *configuration = context.configuration();
    // Nothing is written unless the list is shown and the configured source is the managed one.
    if (!extensionsShown(context) || !configuration
        || configuration->stringValue(extensionSourceConfiguration) != managedSourceText())
        return;
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // Only an empty or absent source is filled in; one that is already stored stays as it is.
    if (global.read(GlobalSettingKey(extensionSourceKey), QString()).toString().isEmpty())
        global.write(GlobalSettingKey(extensionSourceKey), defaultSourceText());
}

void ExtensionsSettingsContent::fillExtensionList(SettingsSection *section, const SettingsContext &context,
                                                 QObject *parent)
{
    using namespace SettingsItemTextId;
    if (!extensionsShown(context) || !m_extensionsModel)
        return;
    // Set before addRows(), which uses it to decide whether extensions that need an account get a
    // row. It keeps this value for rows inserted later.
    m_accountExtensions = m_account && configuredOn(context, accountExtensionsConfiguration);
    // Added whether or not there are extensions. With rows present its description is empty, so
    // the label itself never has to be removed.
    auto *label = new SettingsItem(SettingsItemType::Label, this, NoExtensions, parent);
    m_noExtensionsLabel = label;
    section->addItem(label);
    auto *column = new SettingsItem(SettingsItemType::Column, this, ExtensionName, parent);
    m_extensionsColumn = column;
    section->addItem(column);
    // An empty model gives the range 0 to -1, for which addRows() adds nothing.
    addRows(0, m_extensionsModel->rowCount() - 1);
    // Connected after the existing rows were added; from here on, insertions in the model bring
    // their own range.
    if (!CHECKED_CONNECT(m_extensionsModel.data(), &QAbstractItemModel::rowsInserted, this,
                         &ExtensionsSettingsContent::onExtensionRowsInserted))
        LOG(4) << "The Extensions page cannot follow the core's extension list";
}

void ExtensionsSettingsContent::onExtensionRowsInserted(const QModelIndex &parent, int first, int last)
{
    // Extensions are top-level rows of the model, so insertions below another row do not concern
    // the page.
    if (parent.isValid())
        return;
    addRows(first, last);
}

// Adds a switch with its detail labels for each usable extension in the range, both ends included.
// It serves the first fill and later insertions alike, and appends to the column in the order it
// is called.
void ExtensionsSettingsContent::addRows(int first, int last)
{
    using namespace SettingsItemTextId;
    if (!m_extensionsModel || !m_extensionsColumn)
        return;
    // Taken before the loop to recognise the step from no rows to some: going from 0 to 3
    // re-announces the note, going from 3 to 4 does not.
    const int countBefore = m_extensionsColumn->childCount();
    for (int row = first; row <= last; ++row) {
        const QVariant value = m_extensionsModel->data(m_extensionsModel->index(row, 0),
                                                       CoreExtensionList::ExtensionRole);
        auto *extension = qobject_cast<CoreExtension *>(value.value<QObject *>());
        // Skipped entries make the column shorter than the model: of three entries with the middle
        // one skipped, the last is child 1, not 2. Rows are therefore matched by their extension,
        // never by position.
        if (!extension || (extension->needsAccount() && !m_accountExtensions))
            continue;
        bool ok = CHECKED_CONNECT(extension, &CoreExtension::stateChanged, this,
                                  &ExtensionsSettingsContent::onExtensionChanged);
        ok = CHECKED_CONNECT(extension, &CoreExtension::detailsChanged, this,
                             &ExtensionsSettingsContent::onExtensionChanged)
             && ok;
        auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, ExtensionName,
                                      m_extensionsColumn.data());
        // Set before onChanged is connected, so that the extension's present state is not sent
        // back to it as an edit.
        item->setOn(extension->state() == CoreExtension::On);
        ok = CHECKED_CONNECT(item, &SettingsItem::onChanged, this,
                             &ExtensionsSettingsContent::onExtensionSwitchChanged)
             && ok;
        if (extension->needsAccount()) {
            if (m_account) {
                // Captured as guarded pointers, because the account or the row may be gone by the
                // time the lambda runs.
                const QPointer<CoreAccount> account(m_account);
                const QPointer<SettingsItem> guarded(item);
                ok = CHECKED_CONNECT(item, &SettingsItem::onChanged, this,
                                     [account, guarded](bool on) {
                                         // Refreshes the account only when the user switches on;
                                         // switching off, or a state shown from the core, does not
                                         // trigger it.
                                         if (on && account && guarded && !guarded->isShowingCoreValue())
                                             CoreAccountRefresh::of(account.data())->refresh();
                                     })
                     && ok;
            } else {
                LOG(4) << "An extension of the account is listed without an account";
            }
        }
        const QVariant held = QVariant::fromValue(QPointer<CoreExtension>(extension));
        // Attached before the row joins the column, so that a description asked for from then on
        // finds its extension.
        item->setProperty(extensionProperty, held);
        m_extensionsColumn->addChild(item);
        for (const int line : {ExtensionEnabledLine, ExtensionAttributeFirst, ExtensionAttributeSecond,
                               ExtensionAttributeThird}) {
            auto *label = new SettingsItem(SettingsItemType::Label, this, line, item);
            // The labels need the property as well, since description() is given the label and
            // does not look at its parent.
            label->setProperty(extensionProperty, held);
            item->addChild(label);
        }
        checkItemConnection(ok, QStringLiteral("Binding an extension's switch:"), ExtensionName);
    }
    // The note that nothing is listed goes once the first row is there.
    if (m_noExtensionsLabel && countBefore == 0 && m_extensionsColumn->childCount() > 0)
        emit m_noExtensionsLabel->descriptionChanged(m_noExtensionsLabel->description());
}

// Relies on sender() and so has to be reached through a row's signal; called directly, it finds no
// row and does nothing.
void ExtensionsSettingsContent::onExtensionSwitchChanged(bool on)
{
    auto *item = qobject_cast<SettingsItem *>(sender());
    // Without this check, a state shown by onExtensionChanged() would be set on the extension
    // again.
    if (!item || item->isShowingCoreValue())
        return;
    if (CoreExtension *extension = extensionOf(item))
        extension->setState(on ? CoreExtension::On : CoreExtension::Off);
}

// Serves both stateChanged and detailsChanged, and brings the labels and the switch up to date
// whichever arrived.
void ExtensionsSettingsContent::onExtensionChanged()
{
    auto *extension = qobject_cast<CoreExtension *>(sender());
    if (!extension || !m_extensionsColumn)
        return;
    for (SettingsItem *row : m_extensionsColumn->childItems()) {
        if (extensionOf(row) != extension)
            continue;
        for (SettingsItem *label : row->childItems())
            emit label->descriptionChanged(description(label, false));
        // Shown as the core's value, which lets onExtensionSwitchChanged() and the account refresh
        // tell it from a click.
        showCoreOn(row, extension->state() == CoreExtension::On);
        return;
    }
}

QString ExtensionsSettingsContent::description(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case NoText: return QString();
    case ExtensionsAccountOptionA: return tr("Let extensions see my presence");
    case ExtensionsAccountOptionB: return tr("Let extensions start calls");
    case MailIntegration: return tr("Mail-client integration");
    case MailIntegrationDesc: {
        const QString name = QGuiApplication::applicationDisplayName();
        return tr("Shows your contacts' presence in your mail client and lets you call them from there with %1.")
            .arg(name.isEmpty() ? QCoreApplication::applicationName() : name);
    }
    case NoExtensions:
        // The text depends on the column's present size, which is why addRows() announces this
        // label again when the first rows arrive.
        return !m_extensionsColumn || m_extensionsColumn->childCount() == 0 ? tr("No extensions are installed.")
                                                                            : QString();
    default: break;
    }
    // Relies on the ids from ExtensionName to ExtensionAttributeThird being consecutive. An id
    // added between them would reach the inner default and show the file line.
    if (item->textId() >= ExtensionName && item->textId() <= ExtensionAttributeThird) {
        const CoreExtension *extension = extensionOf(item);
        // Reached by the column, which has the id ExtensionName but no extension, and by rows
        // whose extension is gone; both get an empty text.
        if (!extension)
            return QString();
        switch (item->textId()) {
        case ExtensionName: return extension->name();
        case ExtensionEnabledLine:
            return tr("Starts with the client: %1").arg(extension->startsWithClient() ? tr("yes") : tr("no"));
        case ExtensionAttributeFirst: return tr("Version: %1").arg(extension->version());
        case ExtensionAttributeSecond: return tr("Publisher: %1").arg(extension->publisher());
        default: return tr("File: %1").arg(extension->fileName());
        }
    }
    // An unknown id is reported on an ordinary request and passed over on retranslation, so a
    // language change does not repeat the report.
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No description for item:"), item->textId());
    return QString();
}

// Follows the item's error id rather than its text id, so the same error reads alike on whichever
// row it is set.
QString ExtensionsSettingsContent::errorText(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->errorTextId()) {
    case NoError: return QString();
    case MailIntegrationFailed: return tr("The mail-client integration could not be switched. Try again later.");
    case MailIntegrationCheckFailed: return tr("The mail-client plug-in could not be checked.");
    case MailIntegrationHostMissing:
        return tr("The integration needs %1, and none was found on this computer.").arg(hostRequirement());
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No error text for item:"), item->errorTextId());
        return QString();
    }
}

// The page's rows are switches, labels and a column, none of which has a value; a request for one
// is reported and answered with an empty text.
QString ExtensionsSettingsContent::value(SettingsItem *item, bool retranslate)
{
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No value for item:"), item->textId());
    return QString();
}

// False tells the caller that the edit was not taken; the text is dropped.
bool ExtensionsSettingsContent::valueEdited(SettingsItem *item, const QString &text)
{
    Q_UNUSED(text)
    LOG(3) << "The Extensions page takes no value for item" << SettingsItem::textIdName(item->textId());
    return false;
}

QStringList ExtensionsSettingsContent::values(SettingsItem *item, bool retranslate)
{
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No choices for item:"), item->textId());
    return QStringList();
}

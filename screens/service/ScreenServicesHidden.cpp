/*
 * Builds the hidden network service page and carries each choice from a combo box or the Confirm
 * button through check, confirmation, storage and reboot. An addressing change goes from
 * onDHCPMode or onStaticIpConfirmEvent to onDHCPModeConfirmed, which hands the file write to the
 * controller and stores the mode only when the callback reports success. A gyro id change stores
 * id and mode at once and leaves the file to the constructor of the next start. m_dhcpMode holds
 * the mode in force, against which choices are compared and to which the page falls back;
 * m_changeApplied keeps drawLabels from bringing the controls back while a reboot is pending.
 */
#include "ScreenServicesHidden.h"

#include "Actions.h"
#include "AppController.h"
#include "ConfirmDialog.h"
#include "DeviceCommandQueue.h"
#include "Keyboard.h"
#include "MfdPreferences.h"
#include "PanelMessageBox.h"
#include "ServiceTexts.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "Theme.h"
#include "ui_ScreenServicesHidden.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QFontMetrics>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimerEvent>

#include <algorithm>

namespace {

const QString MENU_BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");
constexpr int REBOOT_DELAY_MS = 3000;
constexpr int GYRO_ID_COUNT = 10; // ids 0..9, shown as 1..10
// Geometry the address line takes in drawLabels when the controller hides the IP settings control.
constexpr QRect STATUS_WITHOUT_MODE_CHOICE{220, 180, 301, 41};

constexpr int CAPTION_PX = 22;
constexpr int NOTICE_PX = 56;
constexpr int LIST_ITEM_PX = 36;  // the combo boxes' items, and the gap above each
constexpr int LIST_FRAME_PX = 24; // the list's borders and the item's own padding

const QString EDIT_LINE_STYLE = QStringLiteral(
    "QLineEdit {   background-color: #3c3c47;   color: #FFFFFF;   border-radius: 3px;   font-size: 24px;}");
const QString PUSH_BUTTON_TEXT_STYLE = QStringLiteral(
    "QPushButton {background-color: #808184;color: #FFFFFF;font-size: 20px;border-radius: 3px;}");
const QString LABEL_STYLE = QStringLiteral("QLabel { font-size: 22px; color: #ffffff; }");
const QString STATUS_STYLE = QStringLiteral("QLabel { color : #aaaaaa; }");
const QString MESSAGE_BOX_STYLE = QStringLiteral(
    "QMessageBox { background-color: #000000; border: 5px solid #808184; border-radius: 6px; }"
    "QLabel { color: #ffffff; background-color: #000000; font-size: 24px; }"
    "QPushButton { height: 50px; min-height: 50px; width: 150px; background-color: #808184; color: #ffffff;"
    " font-size: 24px; border-radius: 5px; }");

QString caption(const QString& text) {
    return service::caption(text, CAPTION_PX);
}

// The list draws its items larger than the box shows them, for touch: it is as wide as its longest item.
void widenListToItems(QComboBox* combo) {
    // Measures with a copy of the box's font set to the list's pixel size, since the box itself
    // draws smaller text. If the longest item is 200 px wide, the list becomes at least 224 px
    // wide; an empty box gives 24 px. Call it again after the items are refilled, because the
    // width is not tracked.
    QFont font = combo->font();
    font.setPixelSize(LIST_ITEM_PX);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    combo->view()->setMinimumWidth(widest + LIST_FRAME_PX);
}

} // namespace

// The order of the steps matters: the stored id, static settings and Modbus state are read into
// the widgets first, and the network file is rewritten only after the static values have been
// read. The watchdog gets a function rather than an address, so it can ask the controller for the
// current one at each tick.
ScreenServicesHidden::ScreenServicesHidden(AppController* controller)
    : QLabel(controller), m_ui(std::make_unique<Ui::ScreenServicesHidden>()), m_controller(controller),
      m_database(controller->getDatabase()),
      m_watchdog([controller] { return controller->networkedIpAddress(); }, *controller->deviceCommands()) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_ui->setupUi(this);
    m_ui->m_rebootLabel->hide();
    for (QComboBox* combo : {m_ui->m_gyroscopeId, m_ui->m_modbusOnOFF, m_ui->m_dhcpMode}) {
        combo->setStyleSheet(ui::comboBoxStyle(0, LIST_ITEM_PX, LIST_ITEM_PX));
        // QStyledItemDelegate draws through the widget's style, so the list's items follow the
        // style sheet set above. The combo box is its parent and deletes it.
        combo->setItemDelegate(new QStyledItemDelegate(combo));
    }

    m_controller->requestGyroModelString();
    m_controller->requestGyroInfo();
    m_ui->modbus_infoLabel->hide();
    m_ui->m_modbusOnOFF->hide();

    // The fields ask for the keyboard through Actions; it comes once their touch has been handled.
    connect(Actions::instance(), &Actions::keyboardSignal, this, &ScreenServicesHidden::keyboard,
            Qt::QueuedConnection);
    // One validator serves both fields. It refuses characters that can never lead to a match but
    // lets unfinished text such as "10.1" stand, which is why onStaticIpConfirmEvent tests the
    // whole text again.
    auto* validator = new QRegularExpressionValidator(ipAddressRegularExpression(), this);
    for (QLineEdit* field :
         {static_cast<QLineEdit*>(m_ui->m_staticIpAddress), static_cast<QLineEdit*>(m_ui->m_subnetMask)}) {
        field->setValidator(validator);
        field->setStyleSheet(EDIT_LINE_STYLE);
    }
    m_ui->m_confirm->setStyleSheet(PUSH_BUTTON_TEXT_STYLE);
    m_ui->m_confirm->setText(tr("Confirm"));
    m_ui->m_staticIpInfo->setText(tr("Press 'Confirm' to submit"));
    for (QLabel* label : {m_ui->m_staticIpInfo, m_ui->m_staticIpAddressLabel, m_ui->m_subnetMaskLabel})
        label->setStyleSheet(LABEL_STYLE);
    connect(m_ui->m_confirm, &QPushButton::clicked, this, &ScreenServicesHidden::onStaticIpConfirmEvent);
    showStaticIpControls(false);

    for (int id = 0; id < GYRO_ID_COUNT; ++id) {
        m_ui->m_gyroscopeId->addItem(QString::number(id + 1));
        m_ui->m_gyroscopeId->setItemData(id, Qt::AlignCenter, Qt::TextAlignmentRole);
    }
    // The list has entries for ids 0 to 9 only. A stored id of 10 or more selects index -1, which
    // leaves the box blank instead of showing a wrong id.
    m_ui->m_gyroscopeId->setCurrentIndex(storedGyroId() < GYRO_ID_COUNT ? storedGyroId() : -1);

    m_controller->readStaticNetworkSettings();
    m_ui->m_staticIpAddress->setText(m_controller->m_staticIpAddress);
    m_ui->m_subnetMask->setText(m_controller->m_subnetMask);
    qDebug() << "Get static network settings from AppController";

    m_database->getModbusOnOff(m_modbus);
    // The activated signal comes only from a user's choice, not from setCurrentIndex, but it also
    // comes when the same item is picked again. Each handler therefore compares the index with the
    // current value first.
    connect(m_ui->m_modbusOnOFF, QOverload<int>::of(&QComboBox::activated), this,
            &ScreenServicesHidden::onModbusChanged);

    // At every start the file says what the stored mode says, whatever wrote it last.
    m_dhcpMode = storedMode();
    // No callback is passed: at start there is no notice to update and no reboot to begin. A
    // successful write still restarts the watchdog.
    reconfigureNetworkSettings(m_dhcpMode);
    connect(m_ui->m_dhcpMode, QOverload<int>::of(&QComboBox::activated), this,
            &ScreenServicesHidden::onDHCPMode);
    connect(m_ui->m_gyroscopeId, QOverload<int>::of(&QComboBox::activated), this,
            &ScreenServicesHidden::onGyroIdChanged);

    m_ui->ipAddress->setStyleSheet(STATUS_STYLE);
    m_statusTimer.start(NoAddressWatchdog::TICK_MS, this);
    setPixmap(ui::svgPixmap(MENU_BACKGROUND, theme::kPanelSize));
}

ScreenServicesHidden::~ScreenServicesHidden() = default;

const QRegularExpression& ScreenServicesHidden::ipAddressRegularExpression() {
    // Built once, at the first call, and shared by the validator and fieldIsValid.
    static const QRegularExpression expression = [] {
        // Three alternatives cover 0 to 255: the first takes up to three digits with a leading 0
        // or 1 ("7", "007", "199"), the second 200 to 249, the third 250 to 255. "256" fits none
        // of them.
        const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
        const QString dotted = QStringLiteral("\\.") + octet;
        // The anchors are needed because match() searches anywhere in the text; without them
        // "1.2.3.4.5" would pass on its first four numbers.
        return QRegularExpression(QLatin1Char('^') + octet + dotted + dotted + dotted + QLatin1Char('$'));
    }();
    return expression;
}

quint8 ScreenServicesHidden::storedGyroId() const {
    unsigned char id = 0;
    m_database->getGyroscopeId(id);
    return id;
}

// The stored number is cast without a range check, so code that switches on the mode needs a
// default branch, as showModeControls and modeName have.
AppDatabase::DHCP_MODE_T ScreenServicesHidden::storedMode() const {
    unsigned char mode = 0;
    m_database->getDHCPMode(mode);
    return static_cast<AppDatabase::DHCP_MODE_T>(mode);
}

// ---- Network configuration --------------------------------------------------------------------------

bool ScreenServicesHidden::writeNetworkSettings() {
    // The result is kept while the settings are read back, so the fields are refreshed after a
    // failed store too and then show what the controller holds rather than what was typed.
    const bool stored =
        m_controller->storeStaticNetworkSettings(m_ui->m_staticIpAddress->text(), m_ui->m_subnetMask->text());
    // What the next start will use: canonical text, and the MFD's default where "0.0.0.0" removed a key.
    m_controller->readStaticNetworkSettings();
    m_ui->m_staticIpAddress->setText(m_controller->m_staticIpAddress);
    m_ui->m_subnetMask->setText(m_controller->m_subnetMask);
    return stored;
}

bool ScreenServicesHidden::reconfigureNetworkSettings(AppDatabase::DHCP_MODE_T mode,
                                                      std::function<void(bool)> done) {
    qDebug() << "Reconfiguring the network";
    // Failure reaches the caller in two ways: a false return straight away, or `written` false in
    // the callback later. `done` is copied into the lambda because it runs after this method has
    // returned. The watchdog restarts before `done` runs, and only when a new file was written.
    return m_controller->reconfigureNetworkSettings(mode, this, [this, done](bool written) {
        if (written)
            m_watchdog.restart();
        if (done)
            done(written);
    });
}

QString ScreenServicesHidden::getDefaultExampleIpAddressForMFD() const {
    QString mfd;
    m_database->getMFDName(mfd);
    // Both the group and its key may be missing; either case gives the fallback address. The text
    // serves only as an example in the warning and is not put into the field.
    const auto group = MfdPreferences().group(mfd);
    return group && group->defaultIpAddress ? *group->defaultIpAddress
                                            : QString::fromLatin1(MfdPreferences::FALLBACK_IP_ADDRESS);
}

QString ScreenServicesHidden::getDefaultExampleSubnetMaskForMFD() const {
    QString mfd;
    m_database->getMFDName(mfd);
    const auto group = MfdPreferences().group(mfd);
    return group && group->defaultSubnetMask ? *group->defaultSubnetMask
                                             : QString::fromLatin1(MfdPreferences::FALLBACK_SUBNET_MASK);
}

void ScreenServicesHidden::updateIpComboFromMfdSettings() {
    QString mfd;
    m_database->getMFDName(mfd);
    const auto group = MfdPreferences().group(mfd);
    // This tests whether the key is present, not what it says. A key that is present with the
    // value false passes on and disables the choice below.
    if (!group || !group->modifiable)
        return;
    qDebug() << "IP Setting is modifiable " << (*group->modifiable ? "true" : "false");
    m_ui->m_dhcpMode->setEnabled(*group->modifiable);
}

AppDatabase::DHCP_MODE_T ScreenServicesHidden::modeInEffect(AppDatabase::DHCP_MODE_T chosen,
                                                            quint8 id) const {
    QString mfd;
    m_database->getMFDName(mfd);
    const auto group = MfdPreferences().group(mfd);
    // The id is a parameter because onGyroIdChanged asks about a new id. Without a group, or
    // without a rule for this id, the chosen mode comes back unchanged.
    const auto byId = group ? MfdPreferences::modeByServerId(*group, id) : std::nullopt;
    return byId ? static_cast<AppDatabase::DHCP_MODE_T>(*byId) : chosen;
}

// ---- Keyboard, timers, showing ------------------------------------------------------------------------

void ScreenServicesHidden::keyboard() {
    qInfo() << "ScreenServicesHidden::keyboard";
    qDebug() << "creating the keyboard";
    Keyboard::createKeyboard();
}

void ScreenServicesHidden::timerEvent(QTimerEvent* event) {
    // Both timers arrive here and are told apart by id. The status tick uses m_dhcpMode, so a mode
    // that is only being looked at in the list does not affect it.
    if (event->timerId() == m_statusTimer.timerId()) {
        m_ui->ipAddress->setText(m_watchdog.tick(m_dhcpMode));
    } else if (event->timerId() == m_rebootTimer.timerId()) {
        // A QBasicTimer repeats until stopped; without this the reboot would be requested again
        // every 3 s until the device went down.
        m_rebootTimer.stop();
        qDebug() << "Rebooting now";
        m_controller->rebootDevice();
    }
}

void ScreenServicesHidden::showEvent(QShowEvent* event) {
    qDebug() << "showEvent";
    if (!m_changeApplied) // after a confirmed change only the notice stays, until the reboot
        drawLabels();
    QLabel::showEvent(event);
}

// Runs at each show and after a failure, and sets the texts anew each time, so a translation
// changed in between is picked up. It works from m_dhcpMode and m_modbus, not from what the boxes
// showed before.
void ScreenServicesHidden::drawLabels() {
    if (m_controller->hideIpSettingsControl()) {
        m_ui->infoLabel_5->hide();
        m_ui->m_dhcpMode->hide();
        m_ui->ipAddress->setGeometry(STATUS_WITHOUT_MODE_CHOICE);
    }
    m_ui->infoLabel_5->setText(caption(tr("IP Settings")));
    m_ui->infoLabel_5->setStyleSheet(LABEL_STYLE);
    {
        const QSignalBlocker blocker(m_ui->m_dhcpMode);
        m_ui->m_dhcpMode->clear();
        // The items must stay in the order of the DHCP_MODE_T values: setModeChoice casts a mode
        // to an index and onDHCPMode casts the index back.
        m_ui->m_dhcpMode->addItems({tr("DHCP Server"), tr("Dynamic Address"), tr("Static Address")});
    }
    widenListToItems(m_ui->m_dhcpMode);
    // Clearing the list lost the selection. Restoring it from m_dhcpMode also drops a static
    // choice that was picked but not confirmed before the page was left.
    setModeChoice(m_dhcpMode);
    updateIpComboFromMfdSettings();
    showModeControls(m_dhcpMode);

    m_ui->m_staticIpAddressLabel->setText(tr("Static IP Address"));
    m_ui->m_subnetMaskLabel->setText(tr("Subnet Mask"));
    m_ui->gyroscopeIdLabel->setText(caption(tr("Quellmark ID")));

    const bool modbus = m_controller->supportModbusAlarms();
    if (modbus) {
        const QSignalBlocker blocker(m_ui->m_modbusOnOFF);
        m_ui->m_modbusOnOFF->clear();
        m_ui->m_modbusOnOFF->addItems({tr("Off"), tr("On")});
        // Any nonzero stored value counts as On, so 1 and 5 both select index 1. onModbusChanged
        // compares in the same way.
        m_ui->m_modbusOnOFF->setCurrentIndex(m_modbus != 0 ? 1 : 0);
        widenListToItems(m_ui->m_modbusOnOFF);
    }
    m_ui->modbus_infoLabel->setVisible(modbus);
    m_ui->m_modbusOnOFF->setVisible(modbus);
}

void ScreenServicesHidden::showModeControls(AppDatabase::DHCP_MODE_T mode) {
    switch (mode) {
    case AppDatabase::DHCP_MODE_T::StaticAddress:
        m_ui->m_informationLabel->hide();
        m_ui->m_staticIpInfo->setText(tr("Press 'Confirm' to submit"));
        m_ui->m_confirm->setText(tr("Confirm"));
        showStaticIpControls(true);
        // Returns early because the code after the switch is for the two DHCP modes, which hide
        // the address fields and show the explanation instead.
        return;
    case AppDatabase::DHCP_MODE_T::DhcpServer:
        m_ui->m_informationLabel->setText(tr("This Quellmark will automatically assign an\nIP address to "
                                             "other Quellmarks, MFDs and\nglass helms."));
        break;
    case AppDatabase::DHCP_MODE_T::DhcpClient:
        m_ui->m_informationLabel->setText(
            tr("This Quellmark will obtain its IP address\nfrom an external DHCP server"));
        break;
    default:
        return; // a stored value that is no mode: nothing to explain
    }
    showStaticIpControls(false);
    m_ui->m_informationLabel->show();
}

void ScreenServicesHidden::showStaticIpControls(bool show) {
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->m_staticIpAddressLabel, m_ui->m_subnetMaskLabel,
                                                      m_ui->m_staticIpAddress, m_ui->m_subnetMask,
                                                      m_ui->m_confirm, m_ui->m_staticIpInfo})
        w->setVisible(show);
}

// Clears the page for the reboot notice, which is a separate label and not in this list.
// showFailure undoes it.
void ScreenServicesHidden::hideAllControls() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui->infoLabel_5, m_ui->m_dhcpMode, m_ui->ipAddress, m_ui->gyroscopeIdLabel,
             m_ui->m_gyroscopeId, m_ui->modbus_infoLabel, m_ui->m_modbusOnOFF, m_ui->m_informationLabel})
        w->hide();
    showStaticIpControls(false);
}

void ScreenServicesHidden::setModeChoice(AppDatabase::DHCP_MODE_T mode) {
    const QSignalBlocker blocker(m_ui->m_dhcpMode);
    m_ui->m_dhcpMode->setCurrentIndex(static_cast<int>(mode));
}

// ---- Choices ---------------------------------------------------------------------------------------------

bool ScreenServicesHidden::confirmChange() const {
    // The dialog is modal, and exec() runs its own event loop, so the status timer keeps ticking
    // while the question is open. Nonzero means the user accepted.
    ConfirmDialog dialog;
    return dialog.exec() != 0;
}

bool ScreenServicesHidden::fieldIsValid(const QString& text, const QString& title, const QString& help,
                                        const QString& example) const {
    // Returns true without any message for good text. Otherwise the warning blocks until it is
    // closed, so the caller can simply return and leave the typed text for correction.
    if (ipAddressRegularExpression().match(text).hasMatch())
        return true;
    warn(title, help + QStringLiteral(" '") + example + QLatin1Char('\''));
    return false;
}

void ScreenServicesHidden::warn(const QString& text, const QString& informative) const {
    PanelMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::NoButton, window());
    box.setStyleSheet(MESSAGE_BOX_STYLE);
    box.setInformativeText(informative);
    // Our own button: Qt's standard one would say "OK" from Qt's translations, which the display lacks.
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}

void ScreenServicesHidden::onDHCPMode(int index) {
    qDebug() << "DHCP mode changed";
    if (index < 0)
        return;
    const auto chosen = static_cast<AppDatabase::DHCP_MODE_T>(index);
    // Reached, for example, when the mode is DHCP Server, the user looks at Static Address and
    // then picks DHCP Server again. Nothing has changed, so only the matching controls come back
    // and no confirmation is asked.
    if (chosen == m_dhcpMode) {
        showModeControls(chosen);
        return;
    }
    if (chosen == AppDatabase::DHCP_MODE_T::StaticAddress) {
        // Nothing is stored until Confirm.
        showModeControls(chosen);
        return;
    }
    showStaticIpControls(false);
    if (confirmChange()) {
        onDHCPModeConfirmed(chosen);
        return;
    }
    // After a refusal the box still shows the refused item; the choice and the explanation are
    // both put back to the mode in force.
    setModeChoice(m_dhcpMode);
    showModeControls(m_dhcpMode);
}

// The steps run from cheap to lasting: both texts are checked, the user confirms, the values are
// stored, and only then is the mode changed. Storing must come before the mode change because the
// network file is written from the stored settings and the notice shows them. The same path
// changes the address while the mode is already static.
void ScreenServicesHidden::onStaticIpConfirmEvent() {
    if (!fieldIsValid(m_ui->m_staticIpAddress->text(), tr("Invalid IP Address"),
                      tr("Please enter a valid IP address in\nthe format xxx.xxx.xxx.xxx.\nFor example:"),
                      getDefaultExampleIpAddressForMFD()))
        return;
    if (!fieldIsValid(m_ui->m_subnetMask->text(), tr("Invalid Subnet Mask"),
                      tr("Please enter a valid Subnet Mask in\nthe format xxx.xxx.xxx.xxx.\nFor example:"),
                      getDefaultExampleSubnetMaskForMFD()))
        return;
    if (!confirmChange()) {
        qDebug() << "Did not accept changes";
        return;
    }
    if (!writeNetworkSettings()) {
        showFailure(tr("The static address could not be saved."));
        return;
    }
    onDHCPModeConfirmed(AppDatabase::DHCP_MODE_T::StaticAddress);
}

void ScreenServicesHidden::onDHCPModeConfirmed(AppDatabase::DHCP_MODE_T chosen) {
    // One derivation: the mode stored, the mode written to the file and the mode shown are the same.
    const AppDatabase::DHCP_MODE_T mode = modeInEffect(chosen, storedGyroId());
    if (mode != chosen)
        qDebug() << "The MFD preferences make this display's mode" << static_cast<int>(mode);
    hideAllControls();
    // Set before the write is queued, so that leaving the page and coming back during the write
    // does not redraw the controls over the notice.
    m_changeApplied = true;
    showRebootNotice(mode, false);
    // The lambda takes `mode` by value since it runs later. Memory, database and reboot timer are
    // touched only after a successful write; on failure m_dhcpMode still has the old mode, and
    // showFailure redraws the page from it.
    const bool queued = reconfigureNetworkSettings(mode, [this, mode](bool written) {
        if (!written) {
            showFailure(tr("The network settings could not be written. Nothing was changed."));
            return;
        }
        m_dhcpMode = mode;
        m_database->setDHCPMode(static_cast<unsigned char>(mode));
        setModeChoice(mode);
        showRebootNotice(mode, true);
        m_rebootTimer.start(REBOOT_DELAY_MS, this);
    });
    if (!queued)
        showFailure(tr("The network settings could not be written. Nothing was changed."));
}

void ScreenServicesHidden::onGyroIdChanged(int index) {
    // The index equals the stored id: the item shown as "4" is index 3 and is stored as 3. Picking
    // the current id again ends here without a question.
    if (index < 0 || index == storedGyroId())
        return;
    if (!confirmChange()) {
        const QSignalBlocker blocker(m_ui->m_gyroscopeId);
        m_ui->m_gyroscopeId->setCurrentIndex(storedGyroId() < GYRO_ID_COUNT ? storedGyroId() : -1);
        return;
    }
    const auto id = static_cast<quint8>(index);
    m_database->setGyroscopeId(id);
    // The file is written for the new mode at the next start, which follows at once.
    m_dhcpMode = modeInEffect(m_dhcpMode, id);
    // The mode is stored along with the id because the preferences may tie the new id to another
    // mode. The constructor reads this stored mode at the next start and writes the file from it.
    m_database->setDHCPMode(static_cast<unsigned char>(m_dhcpMode));
    setModeChoice(m_dhcpMode);
    hideAllControls();
    m_changeApplied = true;
    showRebootNotice(m_dhcpMode, true);
    m_rebootTimer.start(REBOOT_DELAY_MS, this);
}

void ScreenServicesHidden::onModbusChanged(int index) {
    if (index < 0 || index == (m_modbus != 0 ? 1 : 0))
        return;
    if (!confirmChange()) {
        const QSignalBlocker blocker(m_ui->m_modbusOnOFF);
        m_ui->m_modbusOnOFF->setCurrentIndex(m_modbus != 0 ? 1 : 0);
        return;
    }
    // Unlike the other choices this one takes effect at once: the value is kept, stored and passed
    // to the controller, and the page stays as it is without a reboot.
    m_modbus = static_cast<quint8>(index);
    m_database->setModbusOnOff(m_modbus);
    m_controller->enableModbusMode(index);
}

// ---- Notices ---------------------------------------------------------------------------------------------

QString ScreenServicesHidden::modeName(AppDatabase::DHCP_MODE_T mode) const {
    switch (mode) {
    case AppDatabase::DHCP_MODE_T::StaticAddress:
        // Uses the controller's values rather than the fields' text. onStaticIpConfirmEvent has
        // stored and reread them by then, so the notice shows the canonical form.
        return tr("Static Address") +
               QStringLiteral(" %1 / %2").arg(m_controller->m_staticIpAddress, m_controller->m_subnetMask);
    case AppDatabase::DHCP_MODE_T::DhcpClient:
        return tr("Dynamic Address");
    default:
        return tr("DHCP Server");
    }
}

void ScreenServicesHidden::showRebootNotice(AppDatabase::DHCP_MODE_T mode, bool rebooting) {
    QString html;
    // Appends one paragraph to `html`, captured by reference. The text is escaped first because it
    // goes into rich text, where a "<" or "&" would otherwise be read as markup.
    auto line = [&html](const QString& text, int pixelSize) {
        html += QStringLiteral("<p>") + ui::richText(text.toHtmlEscaped(), pixelSize, theme::kDay.text) +
                QStringLiteral("</p>");
    };
    if (rebooting)
        line(tr("Rebooting..."), NOTICE_PX);
    line(tr("Please Wait..."), NOTICE_PX);
    // One pattern, so that each language punctuates it: French puts a no-break blank before the colon.
    line(tr("IP Settings: %1").arg(modeName(mode)), CAPTION_PX);
    m_ui->m_rebootLabel->setText(QStringLiteral("<html><head/><body>%1</body></html>").arg(html));
    m_ui->m_rebootLabel->show();
}

void ScreenServicesHidden::showFailure(const QString& text) {
    // Cleared first so that a later showEvent draws the controls again.
    m_changeApplied = false;
    m_ui->m_rebootLabel->hide();
    warn(text);
    // These must be shown before drawLabels runs, because drawLabels hides the IP settings label
    // and box again where the controller asks for it. It also brings back the Modbus row and the
    // controls for the mode, so they are not in this list.
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->infoLabel_5, m_ui->m_dhcpMode, m_ui->ipAddress,
                                                      m_ui->gyroscopeIdLabel, m_ui->m_gyroscopeId})
        w->show();
    drawLabels();
}

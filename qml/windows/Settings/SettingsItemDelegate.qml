import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import Quorvane 2.0
import Quorvane.Styles 2.0

// The control of one settings item, chosen by its type: switch (with the
// column of items it shows while on), check box, drop-down, tone file row,
// text, password and phone-number fields, radio group, link, label, button,
// level indicator, the row and column containers, the group that opens to
// show its items with a summary of them, and the call forwarding (on or off,
// its number and the rings before it forwards), a number of simultaneous
// ring, a remote location, the proxy and a user name with its password.
// Every text the item
// shows comes from outside the page and is shown as plain text. Needs
// `newLmrsStyle`.
ColumnLayout {
    id: entry

    // The SettingsItem shown.
    property QtObject item: null
    readonly property string fontFamily: newLmrsStyle.fontFamily
    readonly property int itemType: item ? item.type : 0
    // Names the item whose control has the focus, for the help topic.
    readonly property int settingsTextId: item ? item.textId : -1
    // The tone rows take a file as well as a choice.
    // An extension's name and detail lines come from outside the client:
    // any length is cut to two lines.
    readonly property bool isExtensionRow: settingsTextId >= SettingsItemTextId.ExtensionName
                                           && settingsTextId <= SettingsItemTextId.ExtensionAttributeThird
    readonly property bool isFileRow: item !== null && itemType === SettingsItemType.DropDown
                                      && (item.textId === SettingsItemTextId.RingTone
                                          || item.textId === SettingsItemTextId.BusyLampFieldTone)

    // A row too narrow for a label column beside its control (the main
    // window's settings pane) puts the label above the control instead.
    readonly property bool stacked: width > 0 && width < 440

    // The least width that shows the control's choices and buttons whole,
    // kept for it by a row of items side by side.
    readonly property real neededWidth: control.item && control.item.neededWidth !== undefined ? control.item.neededWidth : 0

    function styleColor(name) {
        return newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    spacing: Metrics.spacingSmall
    enabled: item !== null && item.enabled
    opacity: item !== null && item.waiting ? 0.5 : 1

    // Opening the settings at this item moves the focus to its control.
    Connections {
        target: entry.item
        function onActivated() {
            if (control.item)
                (control.item.focusTarget || control.item).forceActiveFocus(Qt.OtherFocusReason)
        }
        function onOpenFileDialog(title, path, nameFilters) {
            fileDialog.title = title
            if (path.length > 0)
                fileDialog.folder = "file://" + path
            fileDialog.nameFilters = nameFilters
            fileDialog.open()
        }
    }

    FileDialog {
        id: fileDialog
        selectExisting: true
        onAccepted: entry.item.fileSelected(fileUrl)
    }

    Loader {
        id: control
        objectName: "settingsControl"
        Layout.fillWidth: true
        sourceComponent: {
            switch (entry.itemType) {
            case SettingsItemType.Switch:
            case SettingsItemType.SwitchWithColumn: return switchControl
            case SettingsItemType.Checkbox: return checkControl
            case SettingsItemType.RadioButton:
            case SettingsItemType.RadioButtonWithCheckBox:
            case SettingsItemType.RadioButtonWithPhoneNumberEdit:
            case SettingsItemType.RadioButtonWithEditOnSeparateLine:
            case SettingsItemType.RadioButtonWithPhoneNumberEditOnSeparateLine: return radioControl
            case SettingsItemType.DropDown: return entry.isFileRow ? fileRowControl : dropDownControl
            case SettingsItemType.NumberOfRingsDropDown: return ringsControl
            case SettingsItemType.InputField:
            case SettingsItemType.PasswordInputField:
            case SettingsItemType.PhoneNumberInputField: return fieldControl
            case SettingsItemType.RadioButtonGroup: return radioGroupControl
            case SettingsItemType.Link: return linkControl
            case SettingsItemType.Button:
            case SettingsItemType.ButtonSecondary: return buttonControl
            case SettingsItemType.LevelIndicator: return levelControl
            case SettingsItemType.Column:
            case SettingsItemType.SideBySideItems: return containerControl
            case SettingsItemType.DropDownWithColumn: return groupControl
            case SettingsItemType.CallForwarding: return forwardingControl
            case SettingsItemType.ProxySelection: return proxyControl
            case SettingsItemType.Credentials: return credentialsControl
            case SettingsItemType.SimultaneousRingDetail: return ringNumberControl
            case SettingsItemType.CorewaveAnywhereLocation: return locationControl
            default: return labelControl
            }
        }
    }

    Text {
        objectName: "settingsErrorText"
        Layout.fillWidth: true
        visible: text.length > 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: entry.item ? entry.item.errorText : ""
        font.family: entry.fontFamily
        font.pixelSize: Metrics.captionPixelSize
        color: entry.styleColor("ErrorText")
    }

    // Asks for the item's state again after an error.
    Text {
        id: resetLink
        objectName: "settingsErrorResetLink"
        visible: entry.item !== null && entry.item.useErrorResetLink && entry.item.errorText.length > 0
        activeFocusOnTab: visible
        textFormat: Text.PlainText
        text: qsTr("Check again")
        font.family: entry.fontFamily
        font.pixelSize: Metrics.captionPixelSize
        font.underline: resetArea.containsMouse || activeFocus
        color: entry.styleColor("AccentText")
        Accessible.role: Accessible.Link
        Accessible.name: text
        Accessible.onPressAction: entry.item.errorResetLinkClicked()
        Keys.onReturnPressed: entry.item.errorResetLinkClicked()
        Keys.onEnterPressed: entry.item.errorResetLinkClicked()
        Keys.onSpacePressed: entry.item.errorResetLinkClicked()

        MouseArea {
            id: resetArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: entry.item.errorResetLinkClicked()
        }
    }

    // The items a switch, or a radio button with items of its own, shows
    // while it is on.
    ColumnLayout {
        id: childColumn
        readonly property bool hasColumn: entry.itemType === SettingsItemType.SwitchWithColumn
                                          || entry.itemType === SettingsItemType.RadioButtonWithCheckBox
                                          || entry.itemType === SettingsItemType.RadioButtonWithPhoneNumberEdit
                                          || entry.itemType === SettingsItemType.RadioButtonWithEditOnSeparateLine
                                          || entry.itemType === SettingsItemType.RadioButtonWithPhoneNumberEditOnSeparateLine
        Layout.fillWidth: true
        Layout.leftMargin: Metrics.spacingLarge
        spacing: Metrics.spacingMedium
        visible: hasColumn && (entry.item.on || entry.item.showColumnContentAlways)

        Repeater {
            model: childColumn.hasColumn ? entry.item.childItems : []

            Loader {
                Layout.fillWidth: true
                source: "SettingsItemDelegate.qml"
                onLoaded: item.item = modelData
            }
        }
    }

    Component {
        id: labelControl

        Text {
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: entry.isExtensionRow ? 2 : 2147483647
            elide: entry.isExtensionRow ? Text.ElideRight : Text.ElideNone
            // The hub's description stands centred above its link.
            horizontalAlignment: entry.settingsTextId === SettingsItemTextId.LinkHubDesc ? Text.AlignHCenter
                                                                                       : Text.AlignLeft
            font.family: entry.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: entry.styleColor("PrimaryText")
            text: entry.item ? entry.item.description : ""
        }
    }

    Component {
        id: switchControl

        Switch {
            id: toggle
            objectName: "settingsSwitch"
            checked: entry.item.on
            focusPolicy: Qt.StrongFocus
            padding: 0
            text: entry.item.description
            font.family: entry.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            Accessible.role: Accessible.CheckBox
            Accessible.name: text
            Controls.ToolTip.visible: hovered && entry.item.tooltipText.length > 0
            Controls.ToolTip.text: entry.item.tooltipText
            onToggled: {
                entry.item.on = checked
                checked = Qt.binding(function() { return entry.item.on })
            }
            indicator: Rectangle {
                implicitWidth: 36
                implicitHeight: 20
                x: toggle.leftPadding
                anchors.verticalCenter: parent.verticalCenter
                radius: 10
                color: toggle.checked ? entry.styleColor("WidgetOn") : entry.styleColor("WidgetOff")
                border.width: toggle.visualFocus ? Metrics.focusRingWidth : 0
                border.color: entry.styleColor("FocusRing")

                Rectangle {
                    x: toggle.checked ? parent.width - width - 4 : 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    radius: 6
                    color: entry.styleColor("WidgetReverse")
                    Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
                }
            }
            contentItem: Text {
                textFormat: Text.PlainText
                leftPadding: toggle.indicator.width + Metrics.spacingMedium
                text: toggle.text
                font: toggle.font
                wrapMode: Text.Wrap
                maximumLineCount: entry.isExtensionRow ? 2 : 2147483647
                elide: entry.isExtensionRow ? Text.ElideRight : Text.ElideNone
                color: entry.styleColor("PrimaryText")
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Component {
        id: checkControl

        CheckBox {
            id: check
            objectName: "settingsCheckBox"
            checked: entry.item.on
            focusPolicy: Qt.StrongFocus
            padding: 0
            text: entry.item.description
            font.family: entry.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            Accessible.name: text
            onToggled: {
                entry.item.on = checked
                checked = Qt.binding(function() { return entry.item.on })
            }
            indicator: Rectangle {
                implicitWidth: 16
                implicitHeight: 16
                x: check.leftPadding
                anchors.verticalCenter: parent.verticalCenter
                radius: Metrics.radius
                color: check.checked ? entry.styleColor("PrimaryButton") : entry.styleColor("ContentBackground")
                border.width: check.visualFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                border.color: check.visualFocus ? entry.styleColor("FocusRing") : entry.styleColor("Separators")

                Text {
                    anchors.centerIn: parent
                    visible: check.checked
                    textFormat: Text.PlainText
                    text: "\u2713"
                    font.pixelSize: Metrics.fontPixelSize
                    color: entry.styleColor("PrimaryButtonReverse")
                }
            }
            contentItem: Text {
                textFormat: Text.PlainText
                leftPadding: check.indicator.width + Metrics.spacingMedium
                text: check.text
                font: check.font
                wrapMode: Text.Wrap
                color: entry.styleColor("PrimaryText")
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Component {
        id: radioControl

        RadioButton {
            id: radio
            objectName: "settingsRadioButton"
            checked: entry.item.on
            focusPolicy: Qt.StrongFocus
            padding: 0
            text: entry.item.description
            font.family: entry.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            Accessible.name: text
            onToggled: {
                entry.item.on = checked
                checked = Qt.binding(function() { return entry.item.on })
            }
            indicator: Rectangle {
                implicitWidth: 16
                implicitHeight: 16
                x: radio.leftPadding
                anchors.verticalCenter: parent.verticalCenter
                radius: 8
                color: entry.styleColor("ContentBackground")
                border.width: radio.visualFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                border.color: radio.visualFocus ? entry.styleColor("FocusRing") : entry.styleColor("Separators")

                Rectangle {
                    anchors.centerIn: parent
                    width: 8
                    height: 8
                    radius: 4
                    visible: radio.checked
                    color: entry.styleColor("PrimaryButton")
                }
            }
            contentItem: Text {
                textFormat: Text.PlainText
                leftPadding: radio.indicator.width + Metrics.spacingMedium
                text: radio.text
                font: radio.font
                wrapMode: Text.Wrap
                color: entry.styleColor("PrimaryText")
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Component {
        id: radioGroupControl

        ColumnLayout {
            spacing: Metrics.spacingSmall
            Accessible.role: Accessible.Grouping
            Accessible.name: entry.item.description

            Text {
                Layout.fillWidth: true
                visible: text.length > 0
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: entry.item.description
                font.family: entry.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                font.weight: Font.Medium
                color: entry.styleColor("PrimaryText")
            }

            Repeater {
                model: entry.item.childItems

                Loader {
                    Layout.fillWidth: true
                    source: "SettingsItemDelegate.qml"
                    onLoaded: item.item = modelData
                }
            }
        }
    }

    Component {
        id: dropDownControl

        GridLayout {
            columns: entry.stacked ? 1 : 2
            columnSpacing: Metrics.spacingMedium
            rowSpacing: Metrics.spacingSmall
            property Item focusTarget: box
            readonly property real neededWidth: box.fullWidth

            Text {
                // A choice without a label of its own takes the whole row.
                visible: text.length > 0
                Layout.preferredWidth: entry.stacked ? -1 : 200
                Layout.minimumWidth: entry.stacked ? -1 : 96
                Layout.fillWidth: entry.stacked
                Layout.columnSpan: entry.stacked ? parent.columns : 1
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: entry.item.description
                font.family: entry.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: entry.styleColor("PrimaryText")
            }
            SettingsChoiceBox {
                id: box
                // Its widest choice whole where the row has the room: the
                // label beside it wraps first. Measured against the entry,
                // not this grid, so that a choice wider than the row (a long
                // device name) cannot make the grid lay itself out again.
                Layout.minimumWidth: Math.min(fullWidth, entry.width - (entry.stacked ? 0 : 96 + parent.columnSpacing))
                objectName: "settingsDropDown"
                Layout.fillWidth: true
                model: entry.item.values
                currentIndex: entry.item.currentIndex
                Accessible.name: entry.item.description
                onActivated: {
                    entry.item.currentIndex = index
                    currentIndex = Qt.binding(function() { return entry.item.currentIndex })
                }
            }
        }
    }

    // The number of rings: the item offers its counts and holds the chosen
    // one as its value.
    Component {
        id: ringsControl

        GridLayout {
            columns: entry.stacked ? 1 : 2
            columnSpacing: Metrics.spacingMedium
            rowSpacing: Metrics.spacingSmall
            property Item focusTarget: ringsBox
            readonly property real neededWidth: ringsBox.fullWidth

            Text {
                visible: text.length > 0
                Layout.preferredWidth: entry.stacked ? -1 : 200
                Layout.minimumWidth: entry.stacked ? -1 : 96
                Layout.fillWidth: entry.stacked
                Layout.columnSpan: entry.stacked ? parent.columns : 1
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: entry.item.description
                font.family: entry.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: entry.styleColor("PrimaryText")
            }
            SettingsChoiceBox {
                id: ringsBox
                // Its widest choice whole where the row has the room: the
                // label beside it wraps first.
                Layout.minimumWidth: Math.min(fullWidth, parent.width - (entry.stacked ? 0 : 96 + parent.columnSpacing))
                objectName: "settingsRingsDropDown"
                Layout.fillWidth: true
                // Only the ring-count item has choices; another item of the
                // same kind (the style gallery's) shows an empty box.
                readonly property var choices: entry.item.numberOfRingsChoices || []
                model: choices
                currentIndex: choices.indexOf(entry.item.value)
                Accessible.name: entry.item.description
                onActivated: {
                    entry.item.value = choices[index]
                    currentIndex = Qt.binding(function() { return choices.indexOf(entry.item.value) })
                }
            }
        }
    }

    Component {
        id: fileRowControl

        GridLayout {
            columns: entry.stacked ? 2 : 3
            columnSpacing: Metrics.spacingMedium
            rowSpacing: Metrics.spacingSmall
            property Item focusTarget: tones
            readonly property real neededWidth: tones.fullWidth + columnSpacing + browse.implicitWidth

            Text {
                // A tone row named by the row around it has no label of its own.
                visible: text.length > 0
                Layout.preferredWidth: entry.stacked ? -1 : 200
                Layout.minimumWidth: entry.stacked ? -1 : 96
                Layout.fillWidth: entry.stacked
                Layout.columnSpan: entry.stacked ? parent.columns : 1
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: entry.item.description
                font.family: entry.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: entry.styleColor("PrimaryText")
            }
            SettingsChoiceBox {
                id: tones
                Layout.minimumWidth: Math.min(fullWidth, parent.width - browse.implicitWidth - parent.columnSpacing
                                                         - (entry.stacked ? 0 : 96 + parent.columnSpacing))
                objectName: "settingsFileChoice"
                Layout.fillWidth: true
                model: entry.item.values
                // The row shows the stored file; the owner takes each choice.
                currentIndex: entry.item.values.indexOf(entry.item.value)
                Accessible.name: entry.item.description
                onActivated: {
                    entry.item.value = entry.item.values[index]
                    currentIndex = Qt.binding(function() { return entry.item.values.indexOf(entry.item.value) })
                }
            }
            Button {
                id: browse
                objectName: "settingsFileButton"
                focusPolicy: Qt.StrongFocus
                text: qsTr("Browse…")
                font.family: entry.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                Accessible.name: qsTr("Choose a file for %1").arg(entry.item.description)
                onClicked: entry.item.clicked()
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: browse.text
                    font: browse.font
                    color: entry.styleColor("PrimaryText")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitHeight: 32
                    implicitWidth: 88
                    radius: Metrics.radius
                    color: browse.hovered ? entry.styleColor("HoverBackground") : entry.styleColor("ContentBackground")
                    border.width: browse.visualFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                    border.color: browse.visualFocus ? entry.styleColor("FocusRing") : entry.styleColor("Separators")
                }
            }
        }
    }

    Component {
        id: fieldControl

        GridLayout {
            columns: entry.stacked ? 1 : 2
            columnSpacing: Metrics.spacingMedium
            rowSpacing: Metrics.spacingSmall
            property Item focusTarget: field

            Text {
                Layout.preferredWidth: entry.stacked ? -1 : 200
                Layout.minimumWidth: entry.stacked ? -1 : 96
                Layout.fillWidth: entry.stacked
                Layout.columnSpan: entry.stacked ? parent.columns : 1
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: entry.item.description
                font.family: entry.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: entry.styleColor("PrimaryText")
            }
            TextField {
                id: field
                objectName: "settingsField"
                Layout.fillWidth: true
                text: entry.item.value
                readOnly: entry.item.readOnly
                selectByMouse: true
                echoMode: entry.itemType === SettingsItemType.PasswordInputField ? TextInput.Password : TextInput.Normal
                inputMethodHints: entry.itemType === SettingsItemType.PhoneNumberInputField ? Qt.ImhDialableCharactersOnly : Qt.ImhNone
                validator: RegularExpressionValidator { regularExpression: entry.item.validatorRegExp }
                font.family: entry.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: entry.styleColor("PrimaryText")
                selectionColor: entry.styleColor("HighlightedBackground")
                selectedTextColor: entry.styleColor("PrimaryText")
                placeholderTextColor: entry.styleColor("DimmedText")
                Accessible.name: entry.item.description
                background: Rectangle {
                    implicitHeight: 32
                    radius: Metrics.radius
                    color: entry.styleColor("ContentBackground")
                    border.width: field.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                    border.color: field.activeFocus ? entry.styleColor("FocusRing") : entry.styleColor("Separators")
                }
                onTextEdited: entry.item.editedText = text
                onEditingFinished: {
                    entry.item.value = text
                    text = Qt.binding(function() { return entry.item.value })
                }
            }
        }
    }

    Component {
        id: linkControl

        Text {
            id: link
            objectName: "settingsLink"
            activeFocusOnTab: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: entry.settingsTextId === SettingsItemTextId.LinkHub ? Text.AlignHCenter : Text.AlignLeft
            text: entry.item.description
            font.family: entry.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            font.underline: linkArea.containsMouse || activeFocus
            color: entry.styleColor("AccentText")
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: entry.item.clicked()
            Keys.onReturnPressed: entry.item.clicked()
            Keys.onEnterPressed: entry.item.clicked()
            Keys.onSpacePressed: entry.item.clicked()

            Rectangle {
                anchors.fill: parent
                anchors.margins: -Metrics.spacingSmall / 2
                color: "transparent"
                radius: Metrics.radius
                border.width: link.activeFocus ? Metrics.focusRingWidth : 0
                border.color: entry.styleColor("FocusRing")
            }
            MouseArea {
                id: linkArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: entry.item.clicked()
            }
        }
    }

    Component {
        id: buttonControl

        Button {
            id: button
            objectName: "settingsButton"
            focusPolicy: Qt.StrongFocus
            text: entry.item.description
            font.family: entry.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            Accessible.name: text
            onClicked: entry.item.clicked()
            readonly property bool primary: entry.itemType === SettingsItemType.Button
            readonly property real neededWidth: implicitWidth
            contentItem: Text {
                textFormat: Text.PlainText
                text: button.text
                font: button.font
                color: button.primary ? entry.styleColor("PrimaryButtonReverse") : entry.styleColor("PrimaryText")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitHeight: 32
                implicitWidth: 88
                radius: Metrics.radius
                color: button.primary ? entry.styleColor("PrimaryButton") : entry.styleColor("ContentBackground")
                border.width: button.visualFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                border.color: button.visualFocus ? entry.styleColor("FocusRing") : entry.styleColor("Separators")
            }
        }
    }

    Component {
        id: levelControl

        GridLayout {
            columns: entry.stacked ? 1 : 2
            columnSpacing: Metrics.spacingMedium
            rowSpacing: Metrics.spacingSmall
            Accessible.role: Accessible.ProgressBar
            Accessible.name: entry.item.description

            Text {
                Layout.preferredWidth: entry.stacked ? -1 : 200
                Layout.minimumWidth: entry.stacked ? -1 : 96
                Layout.fillWidth: entry.stacked
                Layout.columnSpan: entry.stacked ? parent.columns : 1
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: entry.item.description
                font.family: entry.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: entry.styleColor("PrimaryText")
            }
            Rectangle {
                objectName: "settingsLevel"
                Layout.fillWidth: true
                implicitHeight: 8
                radius: 4
                color: entry.styleColor("WidgetOff")

                // The level runs from 0 to 32768.
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(32768, entry.item.level)) / 32768
                    height: parent.height
                    radius: 4
                    color: entry.styleColor("SymbolicGreen")
                }
            }
        }
    }

    Component {
        id: containerControl

        GridLayout {
            // A row whose items do not fit side by side with their choices and
            // buttons whole puts them one below the other.
            readonly property real rowNeededWidth: {
                var sum = 0
                for (var i = 0; i < rowItems.count; ++i) {
                    var loader = rowItems.itemAt(i)
                    if (loader && loader.item)
                        sum += loader.item.neededWidth
                }
                return sum + columnSpacing * Math.max(0, rowItems.count - 1)
            }
            columns: entry.itemType === SettingsItemType.SideBySideItems && rowNeededWidth <= width
                     ? Math.max(1, entry.item.childItems.length) : 1
            columnSpacing: Metrics.spacingLarge
            rowSpacing: Metrics.spacingMedium

            // A row of items names them above the row.
            Text {
                Layout.fillWidth: true
                Layout.columnSpan: parent.columns
                visible: entry.itemType === SettingsItemType.SideBySideItems && text.length > 0
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: entry.item.description
                font.family: entry.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: entry.styleColor("PrimaryText")
            }

            Repeater {
                id: rowItems
                model: entry.item.childItems

                Loader {
                    Layout.fillWidth: true
                    // The width shares of the row, but never less than what
                    // shows the item's choices and buttons whole.
                    Layout.preferredWidth: entry.itemType === SettingsItemType.SideBySideItems ? 1000 * modelData.widthRatio : -1
                    Layout.minimumWidth: entry.itemType === SettingsItemType.SideBySideItems && item
                                         ? Math.min(item.neededWidth, parent.width) : -1
                    source: "SettingsItemDelegate.qml"
                    onLoaded: item.item = modelData
                }
            }
        }
    }

    Component {
        id: groupControl

        ColumnLayout {
            spacing: Metrics.spacingSmall
            property Item focusTarget: groupHeader

            AbstractButton {
                id: groupHeader
                objectName: "settingsGroupHeader"
                Layout.fillWidth: true
                focusPolicy: Qt.StrongFocus
                padding: Metrics.spacingSmall
                Accessible.role: Accessible.Button
                Accessible.name: entry.item.description + ", " + groupSummary.text
                onClicked: entry.item.on = !entry.item.on
                contentItem: RowLayout {
                    spacing: Metrics.spacingMedium

                    Text {
                        textFormat: Text.PlainText
                        text: entry.item.on ? "\u25BE" : "\u25B8"
                        font.family: entry.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        color: entry.styleColor("PrimaryText")
                        Accessible.ignored: true
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            text: entry.item.description
                            font.family: entry.fontFamily
                            font.pixelSize: Metrics.fontPixelSize
                            font.weight: Font.Medium
                            color: entry.styleColor("PrimaryText")
                        }
                        Text {
                            id: groupSummary
                            objectName: "settingsGroupSummary"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            text: entry.item.active ? qsTr("On") : entry.item.inactiveText
                            font.family: entry.fontFamily
                            font.pixelSize: Metrics.captionPixelSize
                            color: entry.item.active ? entry.styleColor("AccentText") : entry.styleColor("DimmedText")
                        }
                    }
                }
                background: Rectangle {
                    radius: Metrics.radius
                    color: groupHeader.hovered ? entry.styleColor("HoverBackground") : "transparent"
                    border.width: groupHeader.visualFocus ? Metrics.focusRingWidth : 0
                    border.color: entry.styleColor("FocusRing")
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Metrics.spacingLarge
                spacing: Metrics.spacingMedium
                visible: entry.item.on || entry.item.showColumnContentAlways

                Repeater {
                    model: entry.item.childItems

                    Loader {
                        Layout.fillWidth: true
                        source: "SettingsItemDelegate.qml"
                        onLoaded: item.item = modelData
                    }
                }
            }
        }
    }

    Component {
        id: forwardingControl

        ColumnLayout {
            spacing: Metrics.spacingSmall
            property Item focusTarget: forwardCheck

            CheckBox {
                id: forwardCheck
                objectName: "settingsForwardingCheckBox"
                checked: entry.item.active
                focusPolicy: Qt.StrongFocus
                padding: 0
                text: entry.item.description
                font.family: entry.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                Accessible.name: text
                onToggled: {
                    entry.item.active = checked
                    checked = Qt.binding(function() { return entry.item.active })
                }
                indicator: Rectangle {
                    implicitWidth: 16
                    implicitHeight: 16
                    x: forwardCheck.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    radius: Metrics.radius
                    color: forwardCheck.checked ? entry.styleColor("PrimaryButton") : entry.styleColor("ContentBackground")
                    border.width: forwardCheck.visualFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                    border.color: forwardCheck.visualFocus ? entry.styleColor("FocusRing") : entry.styleColor("Separators")

                    Text {
                        anchors.centerIn: parent
                        visible: forwardCheck.checked
                        textFormat: Text.PlainText
                        text: "\u2713"
                        font.pixelSize: Metrics.fontPixelSize
                        color: entry.styleColor("PrimaryButtonReverse")
                    }
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    leftPadding: forwardCheck.indicator.width + Metrics.spacingMedium
                    text: forwardCheck.text
                    font: forwardCheck.font
                    wrapMode: Text.Wrap
                    color: entry.styleColor("PrimaryText")
                    verticalAlignment: Text.AlignVCenter
                }
            }

            GridLayout {
                id: numberRow
                Layout.fillWidth: true
                Layout.leftMargin: 16 + Metrics.spacingMedium
                columnSpacing: Metrics.spacingMedium
                rowSpacing: Metrics.spacingSmall
                // The rings go below the number where the row has no room for
                // them beside the whole of the number's placeholder.
                readonly property real ringsWidth: entry.item.useNumberOfRings
                                                   ? ringsLabel.implicitWidth + rings.Layout.preferredWidth + 2 * columnSpacing : 0
                readonly property bool ringsBeside: width >= Math.ceil(placeholderMetrics.advanceWidth)
                                                    + forwardNumber.leftPadding + forwardNumber.rightPadding + ringsWidth
                columns: 3

                TextMetrics {
                    id: placeholderMetrics
                    font: forwardNumber.font
                    text: forwardNumber.placeholderText
                }

                TextField {
                    id: forwardNumber
                    objectName: "settingsForwardingNumber"
                    Layout.fillWidth: true
                    Layout.columnSpan: numberRow.ringsBeside ? 1 : numberRow.columns
                    text: entry.item.forwardToPhoneNumber
                    readOnly: entry.item.readOnly
                    selectByMouse: true
                    placeholderText: qsTr("Phone number")
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    validator: RegularExpressionValidator { regularExpression: entry.item.validatorRegExp }
                    font.family: entry.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    color: entry.styleColor("PrimaryText")
                    selectionColor: entry.styleColor("HighlightedBackground")
                    selectedTextColor: entry.styleColor("PrimaryText")
                    placeholderTextColor: entry.styleColor("DimmedText")
                    Accessible.name: qsTr("Number for %1").arg(entry.item.description)
                    background: Rectangle {
                        implicitHeight: 32
                        radius: Metrics.radius
                        color: entry.styleColor("ContentBackground")
                        border.width: forwardNumber.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                        border.color: forwardNumber.activeFocus ? entry.styleColor("FocusRing") : entry.styleColor("Separators")
                    }
                    onEditingFinished: {
                        entry.item.forwardToPhoneNumber = text
                        text = Qt.binding(function() { return entry.item.forwardToPhoneNumber })
                    }
                }
                Text {
                    id: ringsLabel
                    visible: entry.item.useNumberOfRings
                    textFormat: Text.PlainText
                    text: qsTr("Rings")
                    font.family: entry.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    color: entry.styleColor("PrimaryText")
                }
                SettingsChoiceBox {
                    id: rings
                    objectName: "settingsForwardingRings"
                    visible: entry.item.useNumberOfRings
                    Layout.preferredWidth: 96
                    readonly property var counts: {
                        var list = []
                        for (var n = entry.item.numberOfRingsRangeMin; n <= entry.item.numberOfRingsRangeMax; ++n)
                            list.push(String(n))
                        return list
                    }
                    model: counts
                    // The count shows even while the choice list is being made.
                    displayText: entry.item.numberOfRings
                    currentIndex: counts.indexOf(entry.item.numberOfRings)
                    Accessible.name: qsTr("Rings before forwarding")
                    onActivated: {
                        entry.item.numberOfRings = counts[index]
                        currentIndex = Qt.binding(function() { return counts.indexOf(entry.item.numberOfRings) })
                    }
                }
            }
        }
    }

    Component {
        id: proxyControl

        SettingsProxyControl {
            item: entry.item
            stacked: entry.stacked
        }
    }

    Component {
        id: credentialsControl

        SettingsCredentialsControl {
            item: entry.item
            stacked: entry.stacked
        }
    }

    Component {
        id: ringNumberControl

        SimultaneousRingDetailControl {
            item: entry.item
        }
    }

    Component {
        id: locationControl

        AnywhereLocationControl {
            item: entry.item
        }
    }
}

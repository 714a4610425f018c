import QtQuick 2.15
import ".."

// The button that finishes a creation form: the form's primary button.
FormButton {
    primary: true
    minimumWidth: 96
}

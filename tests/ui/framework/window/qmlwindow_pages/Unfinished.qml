import QtQuick 2.15

// Compiles, but cannot be made: nothing sets the required property.
Item {
    required property string name
    width: 100
    height: 100
}

import QtQuick 2.15

Item {
    width: 0
    height: 0
}

import QtQuick 2.15

Item {
    width: 300
    height: 100000
}

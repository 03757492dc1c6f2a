// The entrance of a VIP, around the seat's photo: "VIP2" sparkles, and "VIP1" adds a crown. It lies
// under the seat's plate and photo, so that the name stays readable and the ribbon rises from
// behind the photo; a seat with little room above it has the ribbon rise less, over the photo.
import QtQuick
import Kit

Item {
    id: prompt

    property int level: 0
    property real progress: 0
    readonly property real arrival: Math.min(1, progress * 10)
    // The entrance that plays: "VIP1", "VIP2" or none.
    readonly property string entrance: grand.running ? "VIP1" : plain.running ? "VIP2" : ""

    // The seat may ask for a lower ribbon, over its photo.
    readonly property bool overPhoto: parent && parent.entryOverPhoto === true
    readonly property real rise: parent && parent.entryRise !== undefined ? parent.entryRise : 34

    width: 84
    height: 84
    z: overPhoto ? 3 : -1
    opacity: Math.min(arrival, (1 - progress) * 10)

    component Entrance: NumberAnimation {
        target: prompt
        property: "progress"
        from: 0
        to: 1
        duration: 4000
    }

    Entrance {
        id: grand
        objectName: "VIP1"
    }
    Entrance {
        id: plain
        objectName: "VIP2"
    }

    Particles {
        anchors.centerIn: parent
        width: grand.running ? 240 : 170
        height: width
        count: grand.running ? 20 : 10
        visible: grand.running || plain.running
        looping: true
    }
    Emoji {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: ribbon.top
        visible: grand.running
        text: "👑"
        size: 34
    }
    Badge {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10 - prompt.rise * prompt.arrival
        color: Theme.gold
        textColor: Theme.ink
        size: 16
        caption: "VIP " + prompt.level
    }
}

// The middle of the lobby. It takes its layout and its games once code has set `product`.
import QtQuick
import Kit

FullView {
    id: lobby

    property var product

    z: layout.item?.coversBars ? 5 : 0
    onProductChanged: {
        const file = product.hasNewWindow ? "MoreGamesLayout.qml"
                   : product.hasPlayNow ? "PagedLayout.qml" : "ScrollLayout.qml"
        layout.setSource(file, { product, games: product.games })
    }

    Loader {
        id: layout
        anchors.fill: parent
    }
}

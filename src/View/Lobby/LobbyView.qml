// The middle of the lobby. It takes its layout and its games once code has set `product`.
import QtQuick
import Kit

FullView {
    id: lobby

    property var product

    function gamesOf(product) {
        const own = {
            "13": [14, 9, 18, 8, 3, 11, 12, 13, 21, 15, 7, 10, 17, 22],
            "14": [14, 15, 8, 17, 3, 11, 18, 12, 13, 9, 7, 10, 22],
            "15": [9, 21, 8, 14, 13, 12, 3, 11, 15, 7, 10, 17, 22, 18],
            "16": [9, 21, 8, 14, 13, 12, 3, 11, 15, 7, 10, 17, 22, 18],
            "19": [12, 10, 17, 8, 14, 18, 9, 3, 11, 13, 15, 7, 22],
            "20": [15, 8, 14, 10, 17, 18, 9, 3, 11, 12, 13, 7, 22]
        }[product.id]
        const usual = [8, 14, 9, 18, 3, 11, 22, 12, 13, 15, 7, 10, 17]
        const isMain = game => game === product.mainGame
        return own ?? usual.filter(isMain).concat(usual.filter(game => !isMain(game)))
    }

    z: layout.item?.coversBars ? 5 : 0
    onProductChanged: {
        const file = product.hasNewWindow ? "MoreGamesLayout.qml"
                   : product.hasPlayNow ? "PagedLayout.qml" : "ScrollLayout.qml"
        layout.setSource(file, { product, games: gamesOf(product) })
    }

    Loader {
        id: layout
        anchors.fill: parent
    }
}

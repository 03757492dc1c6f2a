// The banker QiuQiu hall.
import QtQuick
import "../GameBase/BankerHall"

BankerHallScene {}

import QtQuick
import Orvane

Item {}

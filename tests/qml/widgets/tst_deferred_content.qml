import QtQuick
import QtTest
import Orvane

Item {
    id: root

    width: 400
    height: 400

    property int built: 0

    Component {
        id: holder

        Item {
            property alias deferred: part.deferred
            property alias part: part

            DeferredContent {
                id: part

                width: 300
                content: Rectangle {
                    objectName: "built"
                    height: 120
                    Component.onCompleted: root.built++
                }
            }
        }
    }

    TestCase {
        name: "DeferredContent"
        when: windowShown

        function init() {
            root.built = 0;
        }

        function test_buildsAfterCreation_data() {
            return [
                { tag: "deferred", deferred: true },
                { tag: "at once", deferred: false },
            ];
        }

        // Deferred, nothing is built while the page is created; it comes on its own, and the
        // part takes its height and gives it its width, now and after a resize.
        function test_buildsAfterCreation(data) {
            const page = createTemporaryObject(holder, root, { deferred: data.deferred });
            compare(root.built, data.deferred ? 0 : 1);
            compare(page.part.item === null, data.deferred);
            tryVerify(() => page.part.item !== null, 10000);
            compare(root.built, 1);
            compare(page.part.item.parent, page.part);
            compare(page.part.implicitHeight, 120);
            compare(page.part.item.width, 300);
            page.part.width = 180;
            compare(page.part.item.width, 180);
            page.part.item.height = 60;
            compare(page.part.implicitHeight, 60);
        }

        // A page closed before its part is built leaves nothing behind and builds nothing.
        function test_goneBeforeBuilt() {
            const page = createTemporaryObject(holder, root);
            page.destroy();
            wait(100);
            compare(root.built, 0);
        }
    }
}

import QtQuick
import QtWebEngine
import Orvane

// The embedded YouTube player in a web view that stays on the player's address: any other
// navigation is refused, and a link the user followed opens in the system browser.
WebEngineView {
    id: root

    required property string videoId

    url: HighlightLinks.playerUrl(root.videoId)
    settings.playbackRequiresUserGesture: false
    settings.fullScreenSupportEnabled: true

    onNavigationRequested: request => {
        if (HighlightLinks.allowNavigation(request.url, root.videoId, request.isMainFrame,
                                           request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation))
            request.accept();
        else
            request.reject();
    }
    // New windows never open inside the app; one the user asked for goes to the browser.
    onNewWindowRequested: request => {
        if (request.userInitiated)
            HighlightLinks.openOutside(request.requestedUrl);
    }
    onFullScreenRequested: request => request.accept()
    // Handled here, the page's console no longer goes to the app's console (category "js").
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => HighlightLinks.pageMessage(message, lineNumber, sourceID)
}

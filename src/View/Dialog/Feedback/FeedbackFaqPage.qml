// The questions that players often ask, in four topics.
import QtQuick
import Kit

Item {
    Column {
        width: 236
        spacing: 10

        component Topic: Tab {
            width: 236
            height: 64
        }

        Topic {
            objectName: "Topic_1"
            caption: _txt("Popular")
        }
        Topic {
            objectName: "Topic_2"
            caption: _txt("Payments")
        }
        Topic {
            objectName: "Topic_3"
            caption: _txt("Friends")
        }
        Topic {
            objectName: "Topic_4"
            caption: _txt("Other")
        }
    }
    component List: FeedbackFaqList {
        x: 252
        width: parent.width - x
        height: parent.height
        visible: false
    }

    List {
        objectName: "HotList"
        entries: [
            ["How do I get free gold?", "Open Free gold in the lobby: sign in every day, finish the daily tasks, collect the timed reward and watch videos. When your gold runs out, the bankrupt relief helps you up again."],
            ["Why did I lose gold at the table?", "Every hand is decided by the server, and the result box shows what each player won and lost. The room's ante and service fee are taken from the winnings."],
            ["How do I change my name or photo?", "Tap your photo in the top bar. On your profile, the pencil changes your name and sex, and the camera and the empty album slots take new pictures."],
            ["My game froze. What should I do?", "Check your connection and open the game again. If you were at a table, you return to it, and your gold is kept by the server."]
        ]
    }
    List {
        objectName: "PayList"
        entries: [
            ["I paid but got no gold.", "Payments can take a few minutes to arrive. If your gold has not come after ten minutes, ask us on the Ask us page and tell us the time of the payment and the amount."],
            ["Which ways to pay are there?", "The store shows the ways to pay in your country: the app store, phone credit, vouchers and local payment services."],
            ["Can I get my money back?", "Gold that has been delivered cannot be exchanged back into money. Ask us if you were charged twice."]
        ]
    }
    List {
        objectName: "FriendList"
        entries: [
            ["How do I add a friend?", "Open a player's profile or their box at the table and tap Add friend. You become friends once they accept."],
            ["How do I follow a friend to a table?", "Open your friend's profile and tap Follow while your friend is at a table. Some games cannot be followed."],
            ["How do I send gold to friends?", "Send your friends a daily gift from the friends dialog, or transfer gold in the bank if you are a VIP."]
        ]
    }
    List {
        objectName: "ElseList"
        entries: [
            ["I forgot my bank password.", "Ask us on the Ask us page with your player id. We check the account and help you set a new password."],
            ["How do I keep my account on a new phone?", "Sign in with Facebook: the account then goes with you. A guest account belongs to its device."],
            ["How do I turn the sound off?", "Open the settings from the lobby menu and switch the music or the effects off."]
        ]
    }
}

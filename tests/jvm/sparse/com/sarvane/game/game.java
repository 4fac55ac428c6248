// A host class that lacks most of the library's methods, has some with the wrong signature or kind,
// and one that throws: every wrapper must still give its neutral result.
package com.sarvane.game;

import java.util.ArrayList;
import java.util.List;

public final class game {
    private game() {}

    private static final List<String[]> calls = new ArrayList<>();

    /** One of the library's natives, so the stage can be paused from this host too. */
    public static native void pauseGame();

    public static void load(String libraryPath) {
        System.load(libraryPath);
    }

    public static synchronized String[][] calls() {
        return calls.toArray(new String[0][]);
    }

    public static synchronized void clearCalls() {
        calls.clear();
    }

    private static synchronized void record(String method) {
        calls.add(new String[] {method});
    }

    /** The one method that works. */
    public static String getSDPath() {
        record("getSDPath");
        return "/sparse/";
    }

    /** Throws instead of answering. */
    public static String getUserName() {
        record("getUserName");
        throw new IllegalStateException("no user on this host");
    }

    /** Throws from a void method. */
    public static void updateErrorDialog() {
        record("updateErrorDialog");
        throw new UnsupportedOperationException("no dialogs on this host");
    }

    /** Wrong parameter type: the library passes an int. */
    public static void GetPlayerLevel(long level) {
        record("GetPlayerLevel(long)");
    }

    /** Wrong result type: the library expects a String. */
    public static int GetPhoneMIEI() {
        record("GetPhoneMIEI()I");
        return 7;
    }

    /** Not static. */
    public String getUID() {
        record("getUID (instance)");
        return "instance";
    }

    /** One parameter short. */
    public static void buyGold(int price, String itemName, String roleId, String roleName, int zone,
                               String billNumber, int itemId) {
        record("buyGold (7 parameters)");
    }

    /** The spelling the library does not use. */
    public static void CreatePlayer(int serverId, String serverName, String loginName) {
        record("CreatePlayer");
    }
}

// The desktop host class: the static methods the library calls, the library's natives, and a record
// of every call the library made, with its arguments.
package com.sarvane.game;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public final class game {
    private game() {}

    // ---- Natives of the library ----

    public static native void pauseGame();

    public static native void resumeGame();

    public static native void exit();

    public static native void firstFinish();

    public static native void setPercent(int percent);

    public static native void setSdkLoginStatus(int status);

    public static native void LoginGame();

    /** Loads the library; its load hook finds this class through this class's loader. */
    public static void load(String libraryPath) {
        System.load(libraryPath);
    }

    // ---- The record ----

    private static final List<String[]> calls = new ArrayList<>();
    private static final Map<String, String> replies = new HashMap<>();
    private static final boolean echo = Boolean.getBoolean("game.host.echo");

    static {
        resetReplies();
    }

    /** The desktop's own answers: the folder from the property game.sdcard, not a first run, a fixed user. */
    public static synchronized void resetReplies() {
        String sdcard = System.getProperty("game.sdcard", System.getProperty("user.dir") + "/sdcard/");
        replies.clear();
        replies.put("getSDPath", sdcard.endsWith("/") ? sdcard : sdcard + "/");
        replies.put("isFirstRun", "");
        replies.put("getUID", "desktop");
        replies.put("getUserName", "desktop");
        replies.put("GetPhoneMIEI", "00:00:00:00:00:00");
    }

    /** Every call so far, oldest first: the method's name followed by its arguments as text. */
    public static synchronized String[][] calls() {
        return calls.toArray(new String[0][]);
    }

    public static synchronized void clearCalls() {
        calls.clear();
    }

    /** What a String method answers from now on; null makes it answer null. */
    public static synchronized void setReply(String method, String reply) {
        replies.put(method, reply);
    }

    private static synchronized String record(String method, Object... args) {
        String[] call = new String[args.length + 1];
        call[0] = method;
        for (int i = 0; i < args.length; ++i) {
            call[i + 1] = String.valueOf(args[i]);
        }
        calls.add(call);
        if (echo) {
            System.out.println("host: " + method + "(" + String.join(", ", Arrays.copyOfRange(call, 1, call.length)) + ")");
        }
        return replies.getOrDefault(method, "");
    }

    // ---- Static methods the library calls ----

    public static String getSDPath() {
        String path = record("getSDPath");
        // As the phone's installation does: the storage folder comes with its "log/" folder, which
        // the library's log writer expects and never creates.
        if (path != null && !path.isEmpty()) {
            new java.io.File(path, "log").mkdirs();
        }
        return path;
    }

    private static boolean sdkLoginRequested = false;

    public static void SDKLogin() {
        record("SDKLogin");
        synchronized (game.class) {
            sdkLoginRequested = true;
        }
    }

    /** Whether the library asked for the SDK login since the last call (play mode answers it). */
    public static synchronized boolean takeSdkLoginRequest() {
        boolean requested = sdkLoginRequested;
        sdkLoginRequested = false;
        return requested;
    }

    public static String isFirstRun() {
        return record("isFirstRun");
    }

    private static boolean copyRequested = false;

    public static void copyFileToSDCard() {
        record("copyFileToSDCard");
        synchronized (game.class) {
            copyRequested = true;
        }
    }

    /** Whether the library asked for the first-run copy since the last call (the renderer answers it). */
    public static synchronized boolean takeCopyRequest() {
        boolean requested = copyRequested;
        copyRequested = false;
        return requested;
    }

    // Left in the storage folder once the first-run copy is done: a folder without it is a new
    // installation.
    private static final String INSTALLED_MARKER = ".installed";

    /** From now on isFirstRun answers "ok" while the storage folder holds no finished first-run copy. */
    public static synchronized void answerFirstRunFromStorage() {
        String path = replies.get("getSDPath");
        boolean installed = path != null && new java.io.File(path, INSTALLED_MARKER).exists();
        replies.put("isFirstRun", installed ? "" : "ok");
    }

    /** The first-run copy is done: the storage folder is marked, and isFirstRun no longer answers "ok". */
    public static synchronized void markInstalled() {
        String path = replies.get("getSDPath");
        if (path != null && !path.isEmpty()) {
            java.io.File folder = new java.io.File(path);
            folder.mkdirs();
            try {
                new java.io.File(folder, INSTALLED_MARKER).createNewFile();
            } catch (java.io.IOException e) {
                System.out.println("host: the storage folder cannot be marked installed: " + e.getMessage());
            }
        }
        replies.put("isFirstRun", "");
    }

    public static void setupAPK(String path) {
        record("setupAPK", path);
    }

    public static String getUID() {
        return record("getUID");
    }

    public static String getUserName() {
        return record("getUserName");
    }

    public static String GetPhoneMIEI() {
        return record("GetPhoneMIEI");
    }

    public static void GetPlayerLevel(int level) {
        record("GetPlayerLevel", level);
    }

    public static void buyGold(int price, String itemName, String roleId, String roleName, int zone,
                               String billNumber, int itemId, int channel) {
        record("buyGold", price, itemName, roleId, roleName, zone, billNumber, itemId, channel);
    }

    public static void SubmitExtendData(String userId, String roleName, int level, int serverId, String serverName) {
        record("SubmitExtendData", userId, roleName, level, serverId, serverName);
    }

    public static void CreatePlyaer(int serverId, String serverName, String loginName) {
        record("CreatePlyaer", serverId, serverName, loginName);
    }

    public static void updateErrorDialog() {
        record("updateErrorDialog");
    }

    public static void playVideo(String name) {
        record("playVideo", name);
    }
}

// Test-only natives of the probe build of the library: reset it, set it up, read its state and call
// its host wrappers directly. Texts from the library travel as UTF-8 bytes, so the tests see every byte.
package com.sarvane.game.testing;

public final class Probe {
    private Probe() {}

    /** Drops the application, the game and every process-wide store; settings live in this file. */
    public static native void reset(String settingsFile);

    public static native void setSetting(String key, boolean on);

    public static native void setContentScale(float factor);

    public static native void playMusic(String file);

    /** The library's state as "key=value" lines. */
    public static native byte[][] state();

    /** Lifecycle steps of the root object since the last take. */
    public static native byte[][] takeSteps();

    /** Console lines since the last take. */
    public static native byte[][] takeConsole();

    /** Calls a host wrapper by name; texts and the text result are UTF-8 bytes, null for void. */
    public static native byte[] call(String wrapper, int[] ints, byte[][] texts);

    /** The same call made many times within one native call (local references must not pile up). */
    public static native void callMany(String wrapper, int[] ints, byte[][] texts, int times);

    /**
     * One step of the update flow: "serverList" loads the text as the server list, "select" chooses the
     * server whose id the text holds, "checkBin" and "updateBin" run the application check and download;
     * the answer is UTF-8 bytes ("1"/"0" for a check, "" otherwise).
     */
    public static native byte[] update(String step, byte[] text);

    /** The same call made from a new native thread the VM does not know. */
    public static native byte[] callOnNewThread(String wrapper);
}

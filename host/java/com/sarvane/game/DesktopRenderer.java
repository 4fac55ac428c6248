// The desktop stand-in for the phone's renderer: starts the library on its surface, then draws frames
// and passes on going to the background and coming back. A fresh storage folder is a first run, whose
// copy of the packaged files it reports done a frame after it was asked for. In play mode it loads the
// play copy of the library, whose driver plays the entry road, and stands in for the channel SDK's
// login.
package com.sarvane.game;

public final class DesktopRenderer {
    private DesktopRenderer() {}

    /** The library's start-up entry: the surface exists and has this size. */
    public static native void surfaceCreated(int width, int height);

    /** One frame, dt seconds after the previous one. */
    public static native void drawFrame(float dt);

    public static native void enterBackground();

    public static native void enterForeground();

    /** The orderly end: the library releases the game. */
    public static native void release();

    /** Names the server-list host ("host:port") before start-up; false when the library refused it. */
    public static native boolean setServerListHost(String address);

    /** Play copy only, before start-up: the screens' pictures stand as boxes (the package has no art). */
    public static native void preparePlay();

    /** Play copy only: starts the driver, which must reach the main state within the deadline. */
    public static native void play(double deadlineSeconds, double playSeconds);

    private static volatile boolean playOver = false;
    private static volatile int playCode = 1;

    /** The driver's report of its end: exit code and why. */
    public static void playEnded(int code, String why) {
        playCode = code;
        playOver = true;
        System.out.println("host: play ended (" + code + "): " + why);
    }

    private static final int WIDTH = 640;
    private static final int HEIGHT = 960;
    private static final long FRAME_NANOS = 1_000_000_000L / 60;

    private static final String USAGE = "usage: DesktopRenderer LIBRARY [SECONDS]\n"
        + "       DesktopRenderer --play SERVER_LIST_HOST LIBRARY [SECONDS [DEADLINE_SECONDS]]";

    /**
     * Plays the client: start-up, frames for the given seconds at 60 per second, then the release.
     * With --play: start-up against the given server-list host, frames until the driver reports its
     * end (the main state, then SECONDS there), and the exit code it reported.
     */
    public static void main(String[] args) throws InterruptedException {
        boolean playMode = args.length > 0 && args[0].equals("--play");
        int first = playMode ? 2 : 0;
        if (args.length < first + 1 || args.length > first + (playMode ? 3 : 2)) {
            System.err.println(USAGE);
            System.exit(2);
        }
        double seconds = args.length > first + 1 ? Double.parseDouble(args[first + 1]) : 3.0;
        double deadline = playMode && args.length > first + 2 ? Double.parseDouble(args[first + 2]) : 60.0;
        game.load(args[first]);
        if (playMode && !setServerListHost(args[1])) {
            System.err.println("host: the library refused the server-list host " + args[1]);
            System.exit(2);
        }
        // A fresh storage folder is a new installation: the first start copies the packaged files.
        game.answerFirstRunFromStorage();
        if (playMode) {
            preparePlay();
        }
        System.out.println("host: surface " + WIDTH + "x" + HEIGHT);
        surfaceCreated(WIDTH, HEIGHT);
        if (playMode) {
            play(deadline, seconds);
        }

        long start = System.nanoTime();
        long last = start;
        // Play mode: the driver keeps its own deadline; this one only guards against a driver that
        // never reports.
        long end = start + (long) ((playMode ? deadline + seconds + 30.0 : seconds) * 1e9);
        long frames = 0;
        boolean timedOut = false;
        for (long next = start + FRAME_NANOS; ; next += FRAME_NANOS) {
            long wait = next - System.nanoTime();
            if (wait > 0) {
                Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
            }
            // The SDK login the library asked for during the last frame succeeds now, between frames:
            // answering inside that frame would connect in the middle of the first enter press.
            if (playMode && game.takeSdkLoginRequest()) {
                System.out.println("host: SDK login done");
                game.setSdkLoginStatus(1);
                game.LoginGame();
            }
            // The first-run copy the library asked for during the last frame is reported done now, as
            // the phone's host reports it once its copy thread ends: all of it, then finished.
            if (game.takeCopyRequest()) {
                System.out.println("host: the packaged files are copied");
                game.markInstalled();
                game.setPercent(100);
                game.firstFinish();
            }
            long now = System.nanoTime();
            drawFrame((now - last) / 1e9f);
            last = now;
            ++frames;
            if (frames % 60 == 0) {
                System.out.printf("host: %d frames%n", frames);
            }
            if (playMode ? playOver : now >= end) {
                break;
            }
            if (playMode && now >= end) {
                timedOut = true;
                break;
            }
        }
        System.out.printf("host: %d frames in %.2f s%n", frames, (last - start) / 1e9);
        System.out.println("host: leaving the game");
        if (!playMode) {
            game.exit();  // in play mode the driver closed the game already
        }
        release();
        System.out.println("host: released, done");
        if (playMode) {
            if (timedOut) {
                System.err.println("host: the driver never reported its end");
            }
            System.exit(timedOut ? 1 : playCode);
        }
    }
}

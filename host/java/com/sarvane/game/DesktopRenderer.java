// The desktop stand-in for the phone's renderer: starts the library on its surface, then draws frames
// and passes on going to the background and coming back.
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

    private static final int WIDTH = 640;
    private static final int HEIGHT = 960;
    private static final long FRAME_NANOS = 1_000_000_000L / 60;

    /** Plays the client: start-up, frames for the given seconds at 60 per second, then the release. */
    public static void main(String[] args) throws InterruptedException {
        if (args.length < 1 || args.length > 2) {
            System.err.println("usage: DesktopRenderer LIBRARY [SECONDS]");
            System.exit(2);
        }
        double seconds = args.length > 1 ? Double.parseDouble(args[1]) : 3.0;
        game.load(args[0]);
        System.out.println("host: surface " + WIDTH + "x" + HEIGHT);
        surfaceCreated(WIDTH, HEIGHT);

        long start = System.nanoTime();
        long last = start;
        long end = start + (long) (seconds * 1e9);
        long frames = 0;
        for (long next = start + FRAME_NANOS; ; next += FRAME_NANOS) {
            long wait = next - System.nanoTime();
            if (wait > 0) {
                Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
            }
            long now = System.nanoTime();
            drawFrame((now - last) / 1e9f);
            last = now;
            ++frames;
            if (frames % 60 == 0) {
                System.out.printf("host: %d frames%n", frames);
            }
            if (now >= end) {
                break;
            }
        }
        System.out.printf("host: %d frames in %.2f s%n", frames, (last - start) / 1e9);
        System.out.println("host: leaving the game");
        game.exit();
        release();
        System.out.println("host: released, done");
    }
}

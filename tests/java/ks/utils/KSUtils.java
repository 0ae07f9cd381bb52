package ks.utils;

/** The managed half of the bridge, as small as a test allows. */
public final class KSUtils {
    private static final int THROW = 1001;
    private static final int ANSWER_NULL = 1002;
    private static final int TELL_LAST_SENT = 1003;

    private static String lastSent = "";

    static {
        System.loadLibrary("tavro");
    }

    private static native void cppcallback(int result, String data, int action);

    public static void cpp_actionvoid(int code, String data) {
        if (code == THROW)
            throw new IllegalStateException();
        lastSent = code + ":" + data + ":" + data.codePointCount(0, data.length());
    }

    /** Answers from another thread, with the value as the result. */
    public static void cpp_actionvoid_callback(int code, int value, String data) throws InterruptedException {
        Thread thread = new Thread(() -> cppcallback(value, code == ANSWER_NULL ? null : data + "!", code));
        thread.start();
        thread.join();
    }

    public static String cpp_action_retstring(int code, String data) {
        if (code == THROW)
            throw new IllegalStateException();
        return code == ANSWER_NULL ? null : code == TELL_LAST_SENT ? lastSent : code + ":" + data;
    }
}

"""An X client whose windows come and go without pause, as the program's
boxes do when it destroys them: each is made, seen by the server, and
destroyed. They are children of a window never shown, so the window manager
takes no part. Prints one line once the first window has come.
Through Xlib itself, as the test machine has no Python binding for X."""

import ctypes
import ctypes.util
import sys

xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


def window(display, parent):
    return xlib.XCreateSimpleWindow(display, parent, 0, 0, 10, 10, 0, 0, 0)


def main():
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    parent = window(display, xlib.XDefaultRootWindow(display))
    first = True
    while True:
        passing = window(display, parent)
        xlib.XSync(display, False)
        if first:
            print("windows coming and going", flush=True)
            first = False
        xlib.XDestroyWindow(display, passing)
        xlib.XSync(display, False)


if __name__ == "__main__":
    main()

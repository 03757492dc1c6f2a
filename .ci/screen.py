"""Reads the screen of the display in DISPLAY: `pixel X Y...` prints each place's colour as RRGGBB,
`shot FILE` writes the whole screen to a PNG file."""
import ctypes
import struct
import sys
import zlib


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
ALL_PLANES, Z_PIXMAP = 0xFFFFFFFF, 2


def grab(display, x, y, width, height):
    """The area's pixels as RGB bytes; the screen is 24 bits deep, 32 bits a pixel."""
    image = x11.XGetImage(display, x11.XDefaultRootWindow(display), x, y, width, height,
                          ALL_PLANES, Z_PIXMAP)
    if not image:
        sys.exit("cannot read the screen")
    line = image.contents.bytes_per_line
    raw = ctypes.string_at(image.contents.data, line * height)
    x11.XDestroyImage(image)
    rgb = bytearray(width * height * 3)
    packed = b"".join(raw[row * line:row * line + width * 4] for row in range(height))
    rgb[0::3], rgb[1::3], rgb[2::3] = packed[2::4], packed[1::4], packed[0::4]
    return bytes(rgb)


def png(width, height, rgb):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    stride = width * 3
    rows = b"".join(b"\0" + rgb[row * stride:(row + 1) * stride] for row in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 1)) +
            chunk(b"IEND", b""))


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
if sys.argv[1] == "pixel":
    places = [int(value) for value in sys.argv[2:]]
    print(" ".join(grab(display, x, y, 1, 1).hex() for x, y in zip(places[0::2], places[1::2])))
elif sys.argv[1] == "shot":
    width, height = 1280, 720
    with open(sys.argv[2], "wb") as file:
        file.write(png(width, height, grab(display, 0, 0, width, height)))
x11.XCloseDisplay(display)

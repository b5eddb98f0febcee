#!/usr/bin/env python3
"""Draws the program's compiled-in icons as PNG files next to this script.

Each icon is a few flat shapes, anti-aliased by supersampling. Run it again
after changing a drawing; the PNGs are committed so the build needs no Python.
"""
import math
import os
import struct
import zlib

SAMPLES = 3  # supersampling per axis


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]

    def fill(self, shape, color):
        """Paints colour over every pixel in proportion to the shape's coverage."""
        inside, (x0, y0, x1, y1) = shape
        s = self.size / 64.0
        r, g, b = (c / 255.0 for c in color[:3])
        alpha = (color[3] / 255.0) if len(color) > 3 else 1.0
        px0, py0 = max(0, int(x0 * s) - 1), max(0, int(y0 * s) - 1)
        px1, py1 = min(self.size, int(x1 * s) + 2), min(self.size, int(y1 * s) + 2)
        step = 1.0 / SAMPLES
        for py in range(py0, py1):
            row = self.pixels[py]
            for px in range(px0, px1):
                hits = 0
                for sy in range(SAMPLES):
                    y = (py + (sy + 0.5) * step) / s
                    for sx in range(SAMPLES):
                        if inside((px + (sx + 0.5) * step) / s, y):
                            hits += 1
                if not hits:
                    continue
                a = alpha * hits / (SAMPLES * SAMPLES)
                dr, dg, db, da = row[px]
                out_a = a + da * (1 - a)
                if out_a <= 0:
                    continue
                row[px] = ((r * a + dr * da * (1 - a)) / out_a,
                           (g * a + dg * da * (1 - a)) / out_a,
                           (b * a + db * da * (1 - a)) / out_a,
                           out_a)

    def write_png(self, path):
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)
            for r, g, b, a in row:
                raw += bytes((round(r * 255), round(g * 255), round(b * 255), round(a * 255)))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# Shapes, in a 64 x 64 design space: (predicate, bounding box).

def circle(cx, cy, r):
    return (lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r))


def ring(cx, cy, r, width, start=0.0, end=360.0):
    inner = r - width

    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        if d > r * r or d < inner * inner:
            return False
        angle = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return start <= angle <= end if start <= end else angle >= start or angle <= end
    return (inside, (cx - r, cy - r, cx + r, cy + r))


def rect(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        if radius <= 0:
            return True
        nx = min(max(x, x0 + radius), x1 - radius)
        ny = min(max(y, y0 + radius), y1 - radius)
        return (x - nx) ** 2 + (y - ny) ** 2 <= radius * radius
    return (inside, (x0, y0, x1, y1))


def ellipse(cx, cy, rx, ry):
    return (lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0,
            (cx - rx, cy - ry, cx + rx, cy + ry))


def polygon(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return (inside, (min(xs), min(ys), max(xs), max(ys)))


def line(ax, ay, bx, by, width):
    half = width / 2.0
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx - x, ay + t * dy - y
        return px * px + py * py <= half * half
    return (inside, (min(ax, bx) - half, min(ay, by) - half, max(ax, bx) + half, max(ay, by) + half))


# Colours.
WHITE = (255, 255, 255)
DARK = (50, 56, 66)
GREY = (150, 158, 170)
LIGHT = (226, 230, 236)
BLUE = (45, 120, 210)
SKY = (110, 180, 240)
GREEN = (60, 165, 75)
RED = (210, 55, 50)
ORANGE = (240, 150, 40)
YELLOW = (245, 200, 60)
PURPLE = (135, 90, 190)
TEAL = (30, 160, 160)


# Reusable pictures.

def arrow_down(c, colour, cx=32, top=10, bottom=54, width=14):
    c.fill(rect(cx - width / 2, top, cx + width / 2, bottom - 18), colour)
    c.fill(polygon([(cx - 20, bottom - 20), (cx + 20, bottom - 20), (cx, bottom)]), colour)


def arrow_up(c, colour, cx=32, top=10, bottom=54, width=14):
    c.fill(polygon([(cx - 20, top + 20), (cx + 20, top + 20), (cx, top)]), colour)
    c.fill(rect(cx - width / 2, top + 18, cx + width / 2, bottom), colour)


def disc(c, colour, r=28):
    c.fill(circle(32, 32, r), DARK + (60,))
    c.fill(circle(32, 32, r - 1), colour)


def cross(c, colour, size=12, width=8):
    c.fill(line(32 - size, 32 - size, 32 + size, 32 + size, width), colour)
    c.fill(line(32 + size, 32 - size, 32 - size, 32 + size, width), colour)


def check(c, colour, width=9):
    c.fill(line(16, 33, 27, 44, width), colour)
    c.fill(line(27, 44, 48, 21, width), colour)


def folder(c, body, tab):
    c.fill(rect(4, 12, 28, 22, 3), tab)
    c.fill(rect(4, 17, 60, 54, 4), tab)
    c.fill(rect(4, 22, 60, 54, 4), body)


def document(c):
    c.fill(polygon([(12, 4), (40, 4), (52, 16), (52, 60), (12, 60)]), GREY)
    c.fill(polygon([(14, 6), (39, 6), (50, 17), (50, 58), (14, 58)]), WHITE)
    c.fill(polygon([(38, 6), (50, 18), (38, 18)]), LIGHT)


def globe(c, colour, line_colour=WHITE):
    disc(c, colour)
    c.fill(ring(32, 32, 28, 3), line_colour + (200,))
    c.fill(ellipse(32, 32, 12, 27), line_colour + (200,))
    c.fill(ellipse(32, 32, 9, 26), colour)
    c.fill(rect(5, 30.5, 59, 33.5), line_colour + (200,))
    c.fill(rect(9, 17, 55, 19), line_colour + (170,))
    c.fill(rect(9, 45, 55, 47), line_colour + (170,))


def database(c):
    c.fill(rect(10, 12, 50, 50), GREY)
    c.fill(ellipse(30, 50, 20, 7), GREY)
    c.fill(rect(12, 13, 48, 49), LIGHT)
    c.fill(ellipse(30, 49, 18, 6), LIGHT)
    c.fill(ellipse(30, 12, 20, 7), GREY)
    c.fill(ellipse(30, 12, 18, 5.5), WHITE)
    c.fill(ring(30, 26, 19, 1.5, 200, 340), GREY)
    c.fill(ring(30, 12, 19, 1.5, 200, 340), GREY)


def gear(c, colour):
    teeth = []
    for i in range(16):
        angle = math.radians(i * 22.5)
        r = 28 if i % 2 == 0 else 21
        for delta in (-8, 8):
            a = angle + math.radians(delta)
            teeth.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    c.fill(polygon(teeth), colour)
    c.fill(circle(32, 32, 9), WHITE)


def badge(c, colour, symbol):
    """A small round badge at the lower right, with a plus, minus or cross."""
    c.fill(circle(46, 46, 15), WHITE)
    c.fill(circle(46, 46, 13), colour)
    if symbol in ("plus", "minus"):
        c.fill(rect(38, 44, 54, 48), WHITE)
    if symbol == "plus":
        c.fill(rect(44, 38, 48, 54), WHITE)
    if symbol == "cross":
        c.fill(line(41, 41, 51, 51, 4), WHITE)
        c.fill(line(51, 41, 41, 51, 4), WHITE)


def curved_arrow(c, colour, clockwise=True):
    c.fill(ring(32, 34, 22, 8, 30, 330) if clockwise else ring(32, 34, 22, 8, 210, 150), colour)
    if clockwise:
        c.fill(polygon([(44, 6), (60, 26), (38, 28)]), colour)
    else:
        c.fill(polygon([(20, 6), (4, 26), (26, 28)]), colour)


def kestrel(c):
    """The program's own mark: a falcon-like wedge diving onto a download bar."""
    disc(c, BLUE)
    c.fill(polygon([(14, 18), (50, 18), (32, 44)]), WHITE)
    c.fill(polygon([(22, 18), (42, 18), (32, 32)]), SKY)
    c.fill(rect(16, 47, 48, 52, 2), WHITE)


# The icons, by resource file name.

def icon_clear_history(c):
    c.fill(rect(14, 16, 50, 60, 4), GREY)
    c.fill(rect(17, 19, 47, 57, 3), LIGHT)
    for x in (24, 32, 40):
        c.fill(rect(x - 1.5, 24, x + 1.5, 52), GREY)
    c.fill(rect(8, 9, 56, 15, 2), DARK)
    c.fill(rect(25, 4, 39, 10, 2), DARK)


def icon_delete_entry(c):
    disc(c, RED)
    cross(c, WHITE, 11, 7)


def icon_about(c):
    disc(c, BLUE)
    c.fill(circle(32, 18, 4.5), WHITE)
    c.fill(rect(27.5, 26, 36.5, 48, 2), WHITE)


def icon_cancel(c):
    disc(c, RED)
    cross(c, WHITE)


def icon_app_browser(c):
    c.fill(rect(4, 8, 60, 56, 5), DARK)
    c.fill(rect(7, 18, 57, 53, 2), WHITE)
    for i, colour in enumerate((RED, YELLOW, GREEN)):
        c.fill(circle(12 + i * 7, 13, 2.5), colour)
    c.fill(ring(32, 36, 13, 3), BLUE)
    c.fill(rect(19, 34.5, 45, 37.5), BLUE)
    c.fill(ellipse(32, 36, 5, 12), BLUE)
    c.fill(ellipse(32, 36, 2.5, 10), WHITE)


def icon_art(c):
    c.fill(ellipse(32, 34, 28, 24), (205, 160, 110))
    c.fill(circle(42, 44, 6), (255, 255, 255))
    for (x, y), colour in zip([(18, 30), (26, 20), (38, 18), (48, 27), (22, 43)],
                              (RED, YELLOW, GREEN, BLUE, PURPLE)):
        c.fill(circle(x, y, 5), colour)


def icon_preferences(c):
    gear(c, GREY)
    c.fill(circle(32, 32, 5), BLUE)


def icon_cross(c):
    cross(c, RED, 20, 12)


def icon_delete_database(c):
    database(c)
    badge(c, RED, "cross")


def icon_network(c):
    c.fill(rect(31, 18, 33, 38), DARK)
    c.fill(rect(12, 36, 52, 38), DARK)
    c.fill(rect(11, 36, 13, 46), DARK)
    c.fill(rect(51, 36, 53, 46), DARK)
    c.fill(rect(20, 4, 44, 20, 2), BLUE)
    c.fill(rect(23, 7, 41, 15), SKY)
    for x in (12, 52):
        c.fill(rect(x - 10, 44, x + 10, 58, 2), BLUE)
        c.fill(rect(x - 7, 47, x + 7, 54), SKY)


def icon_download(c):
    arrow_down(c, GREEN, top=4, bottom=46)
    c.fill(rect(8, 50, 56, 58, 2), DARK)


def icon_categories_page(c):
    c.fill(rect(6, 12, 58, 52, 3), DARK)
    for x in range(9, 58, 8):
        c.fill(rect(x, 15, x + 4, 19), WHITE)
        c.fill(rect(x, 45, x + 4, 49), WHITE)
    c.fill(rect(10, 22, 54, 42), SKY)
    c.fill(polygon([(27, 25), (27, 39), (39, 32)]), WHITE)


def icon_folder_blue_downloads(c):
    folder(c, SKY, BLUE)
    arrow_down(c, WHITE, top=25, bottom=52, width=8)


def icon_folders_downloads(c):
    folder(c, YELLOW, ORANGE)
    arrow_down(c, GREEN, top=25, bottom=52, width=8)


def icon_pause(c):
    disc(c, ORANGE)
    c.fill(rect(20, 18, 28, 46, 2), WHITE)
    c.fill(rect(36, 18, 44, 46, 2), WHITE)


def icon_play(c):
    disc(c, GREEN)
    c.fill(polygon([(25, 17), (25, 47), (48, 32)]), WHITE)


def icon_redo(c):
    curved_arrow(c, BLUE)


def icon_tick(c):
    check(c, GREEN, 12)


def icon_app_settings(c):
    gear(c, BLUE)


def icon_archive(c):
    c.fill(rect(8, 10, 56, 22, 2), (170, 120, 70))
    c.fill(rect(11, 22, 53, 56, 2), (200, 150, 95))
    c.fill(rect(28, 10, 36, 56), (120, 80, 45))
    c.fill(rect(24, 28, 40, 36, 2), LIGHT)


def icon_bug(c):
    for y in (26, 36, 46):
        c.fill(line(10, y - 4, 54, y + 4, 3), DARK)
        c.fill(line(54, y - 4, 10, y + 4, 3), DARK)
    c.fill(ellipse(32, 38, 14, 19), RED)
    c.fill(circle(32, 16, 8), DARK)
    c.fill(rect(31, 22, 33, 56), DARK)
    c.fill(circle(26, 34, 3), DARK)
    c.fill(circle(38, 44, 3), DARK)


def icon_minus_red(c):
    disc(c, RED)
    c.fill(rect(16, 28, 48, 36, 2), WHITE)


def icon_plus_blue(c):
    disc(c, BLUE)
    c.fill(rect(16, 28, 48, 36, 2), WHITE)
    c.fill(rect(28, 16, 36, 48, 2), WHITE)


def browser_globe(colour):
    return lambda c: globe(c, colour)


def icon_calendar(c):
    c.fill(rect(6, 10, 58, 58, 4), GREY)
    c.fill(rect(8, 22, 56, 56, 2), WHITE)
    c.fill(rect(8, 12, 56, 22), RED)
    for x in (18, 46):
        c.fill(rect(x - 2, 5, x + 2, 16, 2), DARK)
    for row in range(3):
        for col in range(4):
            x, y = 12 + col * 11, 26 + row * 10
            c.fill(rect(x, y, x + 7, y + 6), SKY if (row, col) != (1, 2) else RED)


def icon_delete_from_disk(c):
    c.fill(rect(8, 8, 52, 52, 4), DARK)
    c.fill(rect(16, 8, 44, 24), LIGHT)
    c.fill(rect(36, 11, 41, 21), DARK)
    c.fill(rect(14, 32, 46, 50, 2), WHITE)
    badge(c, RED, "cross")


def icon_document_export(c):
    document(c)
    for y in (24, 32, 40):
        c.fill(rect(19, y, 40, y + 3), GREY)
    c.fill(rect(30, 44, 50, 52), GREEN)
    c.fill(polygon([(48, 38), (62, 48), (48, 58)]), GREEN)


def icon_down(c):
    arrow_down(c, BLUE, top=6, bottom=58, width=16)


def icon_up(c):
    arrow_up(c, BLUE, top=6, bottom=58, width=16)


def icon_force(c):
    c.fill(polygon([(36, 2), (12, 36), (30, 36), (24, 62), (52, 24), (34, 24), (42, 2)]), YELLOW)
    c.fill(polygon([(36, 8), (18, 33), (33, 33), (29, 52), (47, 27), (30, 27), (38, 8)]), ORANGE)


def icon_help(c):
    disc(c, BLUE)
    c.fill(ring(32, 24, 11, 5, 300, 200), WHITE)
    c.fill(line(38, 31, 32, 37, 5), WHITE)
    c.fill(rect(29.5, 36, 34.5, 42), WHITE)
    c.fill(circle(32, 49, 3.5), WHITE)


def icon_move_bottom(c):
    arrow_down(c, TEAL, top=4, bottom=48, width=12)
    c.fill(rect(10, 52, 54, 59, 2), TEAL)


def icon_move_top(c):
    c.fill(rect(10, 5, 54, 12, 2), TEAL)
    arrow_up(c, TEAL, top=16, bottom=60, width=12)


def icon_move_down(c):
    arrow_down(c, TEAL, top=8, bottom=56, width=12)


def icon_move_up(c):
    arrow_up(c, TEAL, top=8, bottom=56, width=12)


def orange_folder(extra=None):
    def draw(c):
        folder(c, (250, 175, 70), (220, 120, 30))
        if extra:
            extra(c)
    return draw


def mark_downloads(c):
    arrow_down(c, WHITE, top=26, bottom=52, width=8)


def mark_image(c):
    c.fill(polygon([(14, 50), (26, 32), (36, 44), (42, 38), (52, 50)]), WHITE)
    c.fill(circle(44, 30, 4), WHITE)


def mark_sound(c):
    c.fill(ellipse(26, 47, 6, 4.5), WHITE)
    c.fill(rect(29, 28, 32.5, 47), WHITE)
    c.fill(polygon([(29, 27), (44, 31), (44, 37), (29, 33)]), WHITE)


def mark_tar(c):
    c.fill(rect(20, 28, 44, 50, 2), WHITE)
    c.fill(rect(30, 28, 34, 50), (220, 120, 30))


def mark_txt(c):
    for y in (30, 37, 44):
        c.fill(rect(16, y, 48, y + 3), WHITE)


def mark_video(c):
    c.fill(polygon([(26, 28), (26, 50), (42, 39)]), WHITE)


def icon_refresh(c):
    curved_arrow(c, GREEN)


def icon_remove_from_database(c):
    database(c)
    badge(c, RED, "minus")


def icon_software_update(c):
    c.fill(rect(6, 20, 48, 58, 3), (170, 120, 70))
    c.fill(rect(6, 20, 48, 28), (140, 95, 55))
    c.fill(circle(46, 18, 15), WHITE)
    c.fill(circle(46, 18, 13), GREEN)
    c.fill(polygon([(38, 19), (54, 19), (46, 9)]), WHITE)
    c.fill(rect(43.5, 18, 48.5, 27), WHITE)


def icon_proxy(c):
    c.fill(rect(18, 6, 46, 58, 3), DARK)
    for y in (12, 24, 36):
        c.fill(rect(22, y, 42, y + 8, 1), GREY)
        c.fill(circle(38, y + 4, 1.8), GREEN)
    c.fill(line(2, 48, 18, 48, 4), BLUE)
    c.fill(line(46, 48, 62, 48, 4), BLUE)
    c.fill(polygon([(56, 42), (63, 48), (56, 54)]), BLUE)


def icon_stop(c):
    points = [(32 + 28 * math.cos(math.radians(22.5 + 45 * i)),
               32 + 28 * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
    c.fill(polygon(points), RED)
    c.fill(rect(18, 28, 46, 36, 2), WHITE)


def icon_symbol_check(c):
    disc(c, GREEN)
    check(c, WHITE)


def icon_video(c):
    c.fill(rect(4, 18, 42, 48, 4), DARK)
    c.fill(polygon([(42, 30), (60, 20), (60, 46), (42, 36)]), DARK)
    c.fill(circle(15, 12, 7), GREY)
    c.fill(circle(31, 12, 7), GREY)
    c.fill(circle(23, 33, 7), RED)


def icon_gear_red(c):
    gear(c, RED)


def icon_video_off(c):
    c.fill(rect(4, 18, 42, 48, 4), GREY)
    c.fill(polygon([(42, 30), (60, 20), (60, 46), (42, 36)]), GREY)
    c.fill(circle(15, 12, 7), GREY)
    c.fill(circle(31, 12, 7), GREY)
    c.fill(circle(23, 33, 7), DARK)


def icon_website(c):
    globe(c, TEAL)


def icon_www(c):
    globe(c, BLUE)


ICONS = {
    "131941491133689382.png": icon_clear_history,
    "6823253252103575304.png": icon_delete_entry,
    "About-me-icon.png": icon_about,
    "Actions-dialog-cancel-icon.png": icon_cancel,
    "App-browser-icon.png": icon_app_browser,
    "Art-icon.png": icon_art,
    "Categories-preferences-system-icon.png": icon_preferences,
    "Cross-icon.png": icon_cross,
    "Delete-Database-icon.png": icon_delete_database,
    "Devices-network-wired-icon.png": icon_network,
    "Download-icon.png": icon_download,
    "File-Movies-icon.png": icon_categories_page,
    "Folder-Blue-Downloads-icon.png": icon_folder_blue_downloads,
    "Folders-Downloads-icon.png": icon_folders_downloads,
    "Pause-Hot-icon.png": icon_pause,
    "Play-1-Hot-icon.png": icon_play,
    "Redo-icon.png": icon_redo,
    "Tick-icon.png": icon_tick,
    "app-settings-icon.png": icon_app_settings,
    "ark.png": icon_archive,
    "bug-icon.png": icon_bug,
    "button_minus_red.png": icon_minus_red,
    "button_plus_blue.png": icon_plus_blue,
    "chrome.png": browser_globe((70, 150, 80)),
    "config_date.png": icon_calendar,
    "deletefdisk.png": icon_delete_from_disk,
    "document_export.png": icon_document_export,
    "down_256.png": icon_down,
    "firefox.png": browser_globe((230, 110, 40)),
    "force.png": icon_force,
    "help_contents.png": icon_help,
    "ie.png": browser_globe((40, 110, 190)),
    "kestRune.png": kestrel,
    "kestrune_16.png": kestrel,
    "moveBottom.png": icon_move_bottom,
    "moveDown.png": icon_move_down,
    "moveTop.png": icon_move_top,
    "moveUp.png": icon_move_up,
    "opera.png": browser_globe((200, 40, 50)),
    "orange_folder.png": orange_folder(),
    "orange_folder_downloads.png": orange_folder(mark_downloads),
    "orange_folder_image.png": orange_folder(mark_image),
    "orange_folder_sound.png": orange_folder(mark_sound),
    "orange_folder_tar.png": orange_folder(mark_tar),
    "orange_folder_txt.png": orange_folder(mark_txt),
    "orange_folder_video.png": orange_folder(mark_video),
    "refresh-icon.png": icon_refresh,
    "remove-from-database-icon.png": icon_remove_from_database,
    "safari.png": browser_globe((90, 170, 220)),
    "software_update.png": icon_software_update,
    "stock_proxy.png": icon_proxy,
    "stop.png": icon_stop,
    "symbol_check.png": icon_symbol_check,
    "up_256.png": icon_up,
    "video-icon.png": icon_video,
    "video-icon_o.png": icon_video_off,
    "gear_red.png": icon_gear_red,
    "website.png": icon_website,
    "www.png": icon_www,
}

SIZES = {"kestrune_16.png": 16, "kestRune.png": 128, "up_256.png": 128, "down_256.png": 128}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, draw in sorted(ICONS.items()):
        canvas = Canvas(SIZES.get(name, 64))
        draw(canvas)
        canvas.write_png(os.path.join(here, name))


if __name__ == "__main__":
    main()

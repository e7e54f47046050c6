#!/usr/bin/env python3
"""The demo's car files: BIGF archives as the game's cars are, holding a low-polygon car body
made for the demo (car.fce, the body and four wheels as parts), its texture in the body's
colour (car00.tga), carp.txt, and sound filler that brings each file to about 1 MB, so that a
download at the README's slow rate can be watched.

    carfile.py OUT "FULL NAME" [R,G,B]   writes one car file
"""
import math
import random
import struct
import sys

FCE_HEADER = 0x2038
TEXTURE = 256
BODY_ROWS = 192  # the body's side view fills the texture's upper rows; the wheel sits below


def bigf(entries):
    """A BIGF archive holding (name, bytes) entries in order."""
    header = 16 + sum(8 + len(name) + 1 for name, _ in entries)
    total = header + sum(len(data) for _, data in entries)
    out = bytearray(b"BIGF" + struct.pack(">III", total, len(entries), header))
    offset = header
    for name, data in entries:
        out += struct.pack(">II", offset, len(data)) + name.encode("ascii") + b"\0"
        offset += len(data)
    for _, data in entries:
        out += data
    return bytes(out)


class Part:
    def __init__(self, name, position):
        self.name, self.position = name, position
        self.vertices, self.triangles = [], []  # triangles: ((i, j, k), ((u, v) x 3))

    def vertex(self, at):
        self.vertices.append(at)
        return len(self.vertices) - 1

    def triangle(self, corners, uvs, outward):
        """Adds a triangle wound so that it is seen from `outward` (a direction), its back culled."""
        a, b, c = (self.vertices[i] for i in corners)
        ab = [b[n] - a[n] for n in range(3)]
        ac = [c[n] - a[n] for n in range(3)]
        normal = (ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0])
        if sum(normal[n] * outward[n] for n in range(3)) < 0:
            corners = (corners[0], corners[2], corners[1])
            uvs = (uvs[0], uvs[2], uvs[1])
        self.triangles.append((corners, uvs))


def fce(parts, half_size):
    header = bytearray(FCE_HEADER)
    vertices = triangles = 0
    for p, part in enumerate(parts):
        struct.pack_into("<3f", header, 0x120 + p * 12, *part.position)
        struct.pack_into("<I", header, 0x420 + p * 4, vertices)
        struct.pack_into("<I", header, 0x520 + p * 4, len(part.vertices))
        struct.pack_into("<I", header, 0x620 + p * 4, triangles)
        struct.pack_into("<I", header, 0x720 + p * 4, len(part.triangles))
        name = part.name.encode("ascii")[:63]
        header[0xE28 + p * 64:0xE28 + p * 64 + len(name)] = name
        vertices += len(part.vertices)
        triangles += len(part.triangles)
    vertex_table = bytearray()
    for part in parts:
        for v in part.vertices:
            vertex_table += struct.pack("<3f", *v)
    normal_table = bytearray()
    for part in parts:
        for v in part.vertices:
            length = math.sqrt(sum(c * c for c in v)) or 1
            normal_table += struct.pack("<3f", *(c / length for c in v))
    triangle_table = bytearray()
    for part in parts:
        for corners, uvs in part.triangles:
            triangle_table += struct.pack("<I3I12xI3f3f", 0, *corners, 0, *(uv[0] for uv in uvs), *(uv[1] for uv in uvs))
    struct.pack_into("<IIII", header, 0, 0x00101014, 0, triangles, vertices)
    struct.pack_into("<III", header, 0x14, 0, len(vertex_table), len(vertex_table) + len(normal_table))
    struct.pack_into("<3f", header, 0x4C, *half_size)
    struct.pack_into("<I", header, 0x11C, len(parts))
    return bytes(header + vertex_table + normal_table + triangle_table)


# The body's side, front (z = -2.2) to back: (z, sill height, top height, half width at the sill,
# half width at the top).
STATIONS = [
    (-2.20, 0.22, 0.52, 0.80, 0.70), (-2.05, 0.18, 0.62, 0.86, 0.78), (-1.70, 0.16, 0.70, 0.90, 0.82),
    (-1.20, 0.16, 0.76, 0.92, 0.84), (-0.75, 0.16, 0.80, 0.92, 0.80), (-0.45, 0.16, 1.10, 0.92, 0.62),
    (0.00, 0.16, 1.26, 0.92, 0.60), (0.55, 0.16, 1.26, 0.92, 0.60), (1.00, 0.16, 1.08, 0.92, 0.64),
    (1.45, 0.16, 0.90, 0.92, 0.80), (1.85, 0.18, 0.86, 0.90, 0.80), (2.15, 0.22, 0.78, 0.84, 0.74),
]
# Around each station: (across, up) as parts of its half width and height, from the sill round
# over the roof and back down; the body is closed underneath.
RING = [(1.0, 0.0), (1.0, 0.45), (0.96, 0.72), (0.82, 0.92), (0.45, 1.0), (0.0, 1.0), (-0.45, 1.0),
        (-0.82, 0.92), (-0.96, 0.72), (-1.0, 0.45), (-1.0, 0.0), (0.0, -0.03)]
WHEELS = [(":HLFW", -0.86, -1.35), (":HRFW", 0.86, -1.35), (":HLRW", -0.86, 1.40), (":HRRW", 0.86, 1.40)]
WHEEL_RADIUS, WHEEL_WIDTH, WHEEL_SIDES = 0.34, 0.26, 14
Z_FRONT, Z_BACK, Y_LOW, Y_HIGH = -2.2, 2.15, 0.0, 1.3


def body_uv(x, y, z):
    """The texture holds the body's side view: u along the car, v up it."""
    u = (z - Z_FRONT) / (Z_BACK - Z_FRONT)
    row = (Y_HIGH - y) / (Y_HIGH - Y_LOW) * (BODY_ROWS - 1) / TEXTURE
    return (min(1.0, max(0.0, u)), 1.0 - min(1.0, max(0.0, row)))


def body():
    part = Part(":HB", (0.0, 0.0, 0.0))
    rings = []
    for z, sill, top, sill_half, top_half in STATIONS:
        ring = []
        for across, up in RING:
            height = sill + (top - sill) * max(0.0, up) + up * 0.1 * (up < 0)
            half = sill_half + (top_half - sill_half) * max(0.0, up)
            ring.append(part.vertex((across * half, height, z)))
        rings.append(ring)
    for s in range(len(rings) - 1):
        for r in range(len(RING)):
            a, b = rings[s][r], rings[s][(r + 1) % len(RING)]
            c, d = rings[s + 1][(r + 1) % len(RING)], rings[s + 1][r]
            for tri in ((a, b, c), (a, c, d)):
                points = [part.vertices[i] for i in tri]
                mid = [sum(p[n] for p in points) / 3 for n in range(3)]
                axis = (0.0, 0.5, mid[2])  # a line through the body, which every face looks away from
                part.triangle(tri, tuple(body_uv(*p) for p in points), [mid[n] - axis[n] for n in range(3)])
    for ring, outward in ((rings[0], (0, 0, -1)), (rings[-1], (0, 0, 1))):  # nose and tail, fans
        points = [part.vertices[i] for i in ring]
        middle = part.vertex(tuple(sum(p[n] for p in points) / len(points) for n in range(3)))
        for r in range(len(ring)):
            tri = (middle, ring[r], ring[(r + 1) % len(ring)])
            part.triangle(tri, tuple(body_uv(*part.vertices[i]) for i in tri), outward)
    return part


def wheel(name, x, z):
    part = Part(name, (x, WHEEL_RADIUS, z))
    hub_u, hub_v, disc = 0.125, 0.125, 0.12  # the wheel's picture in the texture's lower left
    rims = []
    for face in (-1, 1):
        rim = []
        for k in range(WHEEL_SIDES):
            angle = 2 * math.pi * k / WHEEL_SIDES
            rim.append(part.vertex((face * WHEEL_WIDTH / 2, WHEEL_RADIUS * math.cos(angle), WHEEL_RADIUS * math.sin(angle))))
        rims.append(rim)
        middle = part.vertex((face * WHEEL_WIDTH / 2, 0.0, 0.0))
        for k in range(WHEEL_SIDES):
            tri = (middle, rim[k], rim[(k + 1) % WHEEL_SIDES])
            uvs = []
            for i in tri:
                _, vy, vz = part.vertices[i]
                uvs.append((hub_u + vz / WHEEL_RADIUS * disc, hub_v + vy / WHEEL_RADIUS * disc))
            part.triangle(tri, tuple(uvs), (face, 0, 0))
    tread = (0.4, 0.05)  # a patch of plain tyre
    for k in range(WHEEL_SIDES):
        n = (k + 1) % WHEEL_SIDES
        a, b, c, d = rims[0][k], rims[0][n], rims[1][n], rims[1][k]
        angle = 2 * math.pi * (k + 0.5) / WHEEL_SIDES
        outward = (0, math.cos(angle), math.sin(angle))
        part.triangle((a, b, c), (tread,) * 3, outward)
        part.triangle((a, c, d), (tread,) * 3, outward)
    return part


def texture(body_colour, stripe=None):
    """car00.tga, 256 x 256, uncompressed 24-bit, rows stored from the bottom up."""
    shade = tuple(c * 3 // 5 for c in body_colour)
    glass, tyre, hub, lamp, rear = (40, 60, 90), (20, 20, 22), (190, 190, 200), (250, 250, 230), (200, 20, 20)
    pixels = [[body_colour] * TEXTURE for _ in range(TEXTURE)]
    for row in range(TEXTURE):
        y = Y_HIGH - row / (BODY_ROWS - 1) * (Y_HIGH - Y_LOW)
        for col in range(TEXTURE):
            z = Z_FRONT + col / (TEXTURE - 1) * (Z_BACK - Z_FRONT)
            if row >= BODY_ROWS:
                colour = tyre
            elif 0.84 < y < 1.2 and -0.5 < z < 1.2 and abs(z - 0.25) > 0.05:
                colour = glass
            elif y < 0.3:
                colour = shade
            elif stripe and 0.5 < y < 0.58:
                colour = stripe
            elif z < -2.05 and 0.45 < y < 0.6 and col % 40 < 30:
                colour = lamp
            elif z > 2.0 and 0.5 < y < 0.66:
                colour = rear
            else:
                colour = body_colour
            pixels[row][col] = colour
    # The wheel seen from its side, in the lower left: tyre round a silver hub with five spokes.
    centre, radius = TEXTURE * 0.125, TEXTURE * 0.12
    for row in range(TEXTURE):
        for col in range(TEXTURE // 4):
            dy, dx = (TEXTURE - 1 - row) + 0.5 - centre, col + 0.5 - centre
            r = math.hypot(dx, dy)
            if r < radius * 0.62:
                spoke = (math.degrees(math.atan2(dy, dx)) % 72) < 14
                pixels[row][col] = (70, 70, 76) if spoke or r < radius * 0.15 else hub
            elif r <= radius + 2:
                pixels[row][col] = tyre
    out = bytearray(struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, TEXTURE, TEXTURE, 24, 0))
    for row in reversed(pixels):
        for r, g, b in row:
            out += bytes((b, g, r))
    return bytes(out)


def car_file(name, colour=(200, 16, 24), stripe=None, size=1024 * 1024):
    parts = [body()] + [wheel(*w) for w in WHEELS]
    mesh = fce(parts, (0.92, 0.65, 2.2))
    carp = "".join(f"{key}\r\n{value}\r\n" for key, value in (
        ("name", name), ("mass [kg]", "1250"), ("number of gears", "6"), ("tyre width front [mm]", "245"))).encode("cp1252")
    entries = [("car.fce", mesh), ("car00.tga", texture(colour, stripe)), ("carp.txt", carp)]
    # Engine sound stand-ins: bytes that do not compress, so the package stays as large as the car.
    used = len(bigf(entries + [("engine.bnk", b"")]))
    noise = random.Random(name).randbytes(max(0, size - used))
    return bigf(entries + [("engine.bnk", noise)])


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: carfile.py OUT \"FULL NAME\" [R,G,B]")
    colour = tuple(int(c) for c in sys.argv[3].split(",")) if len(sys.argv) == 4 else (200, 16, 24)
    with open(sys.argv[1], "wb") as out:
        out.write(car_file(sys.argv[2], colour))


if __name__ == "__main__":
    main()

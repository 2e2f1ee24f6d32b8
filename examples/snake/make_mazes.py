#!/usr/bin/env python3
"""Writes the snake example's mazes: mazes1.c to mazes4.c, 18 mazes each.

A maze is the board as the game keeps it, 20 columns by 18 rows, written as one string of
rows in which '#' is a wall and ' ' is free; the game turns '#' into its WALL tile as it
copies a maze into the board. Row 0 is the score line and stays free; the outer
wall is rows 1 and 17 and columns 0 and 19. The snake starts on row 9 heading right from
column 8, so row 9 and the cells around the start stay free in every maze. Maze 0 is the
plain field; the others add walls drawn from a seeded generator, so that the files come out
the same on every run.

Each file keeps its mazes beside the one function that reads them, so that the function runs
in the bank that holds them: the driver places each file in a bank of its own choosing.

    python3 make_mazes.py          # writes the four files beside this script
    python3 make_mazes.py DIR      # writes them into DIR instead
"""
import os
import sys

WIDTH, HEIGHT = 20, 18
FREE, WALL = " ", "#"
FILES, PER_FILE = 4, 18


class Generator:
    """A 32-bit linear congruential generator: the mazes must not depend on Python's."""

    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = (self.state * 1103515245 + 12345) & 0xFFFFFFFF
        return (self.state >> 16) % n


def keep_free(x, y):
    # The score line, the start's row and a margin round the snake's first cells.
    return y == 0 or y == 9 or (6 <= y <= 12 and 3 <= x <= 12)


def maze(number):
    cells = [[FREE] * WIDTH for _ in range(HEIGHT)]
    for x in range(WIDTH):
        cells[1][x] = cells[HEIGHT - 1][x] = WALL
    for y in range(1, HEIGHT):
        cells[y][0] = cells[y][WIDTH - 1] = WALL
    rng = Generator(number * 7919 + 17)
    # More and longer walls as the game goes on; maze 0 has none.
    for _ in range(0 if number == 0 else 2 + number % 9):
        length = 2 + rng.below(3 + number % 6)
        x, y = 1 + rng.below(WIDTH - 2), 2 + rng.below(HEIGHT - 3)
        dx, dy = (1, 0) if rng.below(2) else (0, 1)
        for _ in range(length):
            if 0 < x < WIDTH - 1 and 1 < y < HEIGHT - 1 and not keep_free(x, y):
                cells[y][x] = WALL
            x, y = x + dx, y + dy
    return ["".join(row) for row in cells]


def c_file(part):
    first = (part - 1) * PER_FILE
    lines = [
        f"// Mazes {first} to {first + PER_FILE - 1} of the snake example, written by make_mazes.py:",
        "// '#' is a wall. Each maze is one string of 18 rows of 20 cells.",
        "",
        f"const char mazes{part}[{PER_FILE}][{WIDTH * HEIGHT + 1}] = {{",
    ]
    for n in range(first, first + PER_FILE):
        rows = maze(n)
        lines.append(f"    // {n}")
        for i, row in enumerate(rows):
            lines.append(f'    "{row}"' + ("," if i == HEIGHT - 1 else ""))
    lines += [
        "};",
        "",
        "// Runs in this file's bank, so that it can read the mazes; the board is in work RAM.",
        f"void copy_maze{part}(int n, char *board) {{",
        f"    const char *cell = mazes{part}[n];",
        f"    for (int i = 0; i < {WIDTH * HEIGHT}; i++)",
        "        board[i] = cell[i] == '#' ? 4 : ' '; // 4: the game's WALL tile",
        "}",
        "",
    ]
    return "\n".join(lines)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for part in range(1, FILES + 1):
        with open(os.path.join(folder, f"mazes{part}.c"), "w") as out:
            out.write(c_file(part))


if __name__ == "__main__":
    main()

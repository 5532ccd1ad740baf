// An area of a stage as the property file lays it out, with its tile
// layers, and the writer of its files. Used by the areas of every stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brennic_areas {

struct Point {
    int x, y;
};

// A map object record, in the file's order: x, y, w, h, type, parameter.
struct Record {
    int x, y, w, h, type, parameter;
};

struct Layer {
    std::string graphic;  // tile graphic name ("./data/map/" + name + ".png")
    std::string name;     // tile map name ("./data/map/" + name + ".lyr")
    int drawLayer;
    int width, height;  // tiles
    int parallax;       // twelfths of the camera movement
    int alpha, red, green, blue;
    std::vector<uint8_t> tiles;  // width x height, row-major
};

struct Area {
    std::string name, tune, next;
    int width, height;  // tiles
    int cameraX = 0, cameraY = 0;
    int locks = 0;
    std::vector<Point> ground;
    std::vector<std::string> sheets;
    std::vector<Record> records;
    std::vector<Layer> layers;
};

// Every sheet a stage's actors look up: each area lists them all.
std::vector<std::string> AllSheets();

// The ground line's height at x, as the game interpolates it (clamped at
// the ends).
double GroundAt(const std::vector<Point>& g, double x);

// A ground layer ("st1tiles", moving with the camera, draw layer 20) of the
// area's size: earth below the ground line, plus `solid` rectangles (x, y,
// w, h in pixels) of wall.
Layer GroundLayer(const Area& a, const std::vector<Record>& solid = {});
// The far layer ("st1back", half the camera speed, draw layer 28).
Layer FarLayer(const Area& a);

// Writes the property file and every layer's tile map.
bool WriteArea(const std::string& dir, const Area& a);

}  // namespace brennic_areas

// The title: a logo that flies in from nine picture pieces with rainbow
// after-images, pulsing rainbow bars, the high score, the version line and
// the GAME START / OPTIONS menu. OPTIONS hosts the option screen on top.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"

namespace brennic {

class OptionScreenTask;

class TitleScreenTask : public Character {
public:
    TitleScreenTask();
    ~TitleScreenTask() override;
    void Update() override;
    void Draw() override;

    static constexpr int kPieces = 9;
    static constexpr int kHistory = 16;
    static constexpr double kCentred = 4.0 * 3.14159265358979323846;

    int8_t state = -1;  // -1 fly-in, -2 settle, -4 skip, 0 menu, 1 options, 5 game start
    int32_t fade = 255;
    uint8_t itemCount = 2;
    uint8_t cursor = 0;  // 0 GAME START, 1 OPTIONS
    uint8_t barThickness = 0;
    uint8_t stickReleased = 1;
    double stickAngle = 0.0;
    double wave = 0.0;
    double waveSpeed = 0.0;
    double bars[3] = {0.0, 0.0, 0.0};
    double targetX[kPieces];
    double historyX[kHistory][kPieces];
    int32_t historyAlpha[kHistory][kPieces];
    double historyScale[kHistory][kPieces];
    double savedX[kPieces];
    int32_t rainbow[3] = {0, 0, 0};
    std::unique_ptr<OptionScreenTask> optionScreen;

private:
    void ShiftHistory();
    void RecomputeBars();
    void FlyIn(bool startEdge);
    void Settle(bool startEdge);
    void Skip();
    void Menu(bool startEdge);
    void Options();
    void GameStart();
    void DrawPiece(int j, int x, double pieceScale);
};

}  // namespace brennic

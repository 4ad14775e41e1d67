#pragma once

namespace lumo::Const {

inline constexpr float BOOK_PAGE_FLIP_TIME = 1;
inline constexpr float DES_SCREEN_WIDTH = 1536;
inline constexpr float DES_SCREEN_HEIGHT = 2048;
/// Half the visible height in world units, on a screen of the design's shape.
inline constexpr float DES_CAMERA_SIZE = 10.25f;
/// Where the book stands, in world units, to show the left or the right page of a spread.
inline constexpr float PTT_LEFT_POS_X = 7.69f;
inline constexpr float PTT_RIGHT_POS_X = -7.68f;
inline constexpr int TOPIC_GAME_NUM = 4;
inline constexpr int TOPIC_PAGE_NUM = 6;
inline constexpr char PLT_WX[] = "WX";
inline constexpr char LANG[] = "CN";

}  // namespace lumo::Const

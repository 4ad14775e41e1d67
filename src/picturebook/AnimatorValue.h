/*
 * Names the strings that address animator parameters and tags, so that a misspelt name stops the
 * build, which a misspelt literal would not. As inline constants they may be included by many
 * sources and remain one definition each. They are bare pointers, so == between two of them
 * compares addresses; compare the text through std::string_view instead.
 */
#pragma once

namespace lumo {

/// The parameters that the picture books' animators are driven by.
namespace AnimatorValue {
// Identifier and text agree here, capitals included. The text is what is used at run time, so
// renaming the identifier alone changes nothing there.
inline constexpr const char* isPlay = "isPlay";
inline constexpr const char* isPlay_1 = "isPlay_1";
inline constexpr const char* isPlay_2 = "isPlay_2";
inline constexpr const char* isActive = "isActive";
inline constexpr const char* isGood = "isGood";
inline constexpr const char* isOpen = "isOpen";
inline constexpr const char* isTiShi = "isTiShi";
inline constexpr const char* isTrigger = "isTrigger";
inline constexpr const char* isTrigger_1 = "isTrigger_1";
inline constexpr const char* isTrigger_Awake = "isTrigger_Awake";
inline constexpr const char* isJiaohu = "isJiaohu";
inline constexpr const char* Blend = "Blend";
inline constexpr const char* Blend_X = "Blend_X";
inline constexpr const char* Blend_Y = "Blend_Y";
inline constexpr const char* Speed = "Speed";
inline constexpr const char* LevelNum = "LevelNum";
inline constexpr const char* index = "index";
inline constexpr const char* isRightInt = "isRightInt";
}  // namespace AnimatorValue

/// Tags of objects and of animator states.
namespace Tags {
inline constexpr const char* Cover = "Cover";
inline constexpr const char* LeftPage = "LeftPage";
inline constexpr const char* RightPage = "RightPage";
inline constexpr const char* TTCardPanel03 = "TTCardPanel03";
inline constexpr const char* TTKuang03 = "TTKuang03";
inline constexpr const char* PGCCardBlank03 = "PGCCardBlank03";
inline constexpr const char* Play = "Play";
}  // namespace Tags

}  // namespace lumo

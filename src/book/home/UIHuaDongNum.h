#pragma once

#include "core/data/UserData.h"
#include "engine/draw/Graphics.h"
#include "engine/input/PointerHandler.h"

namespace lumo {

/// The birth-year wheel: a strip of years that follows the finger and settles on the one nearest its middle.
class UIHuaDongNum : public PointerHandler {
public:
    static constexpr int minYear = Birthday::kFirstYear;
    static constexpr int maxYear = Birthday::kLastYear;

    int year() const;
    /// At once, and without notice.
    void AwakeYear(int year);
    /// Whether the years beside the chosen one are shown.
    void SetActiveText(bool isShow);

    /// After each drag.
    Signal<int> onChosen;

    bool takesDrags() const override { return true; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override;
    void fields(Fields& field) override;

private:
    float yearsFromMiddle(const PointerEvent& event) const;
    void turnTo(float position);

    /// An odd number of labels, from left to right.
    std::vector<Ref<Text>> texts;
    /// Their spacing.
    float withe = 200;
    /// The year in the middle, with a fraction while it moves.
    float m_position = minYear;
    float m_yearUnderFinger = 0;
    bool m_showsNeighbours = false;
};

}  // namespace lumo

/*
 * Keeps a time of day in whole seconds and writes it as two-digit hours and minutes. Changes of
 * time go through `setTime`, which stores and redraws, so `init` must have loaded the text first.
 * Running on to a later time is a chain of one-shot timers, each set by the one before.
 */
#include "book/kit/TimeBar.h"

#include <algorithm>

#include "book/kit/Kit.h"
#include "core/ui/ResMgr.h"
#include "engine/anim/Tween.h"

namespace lumo {
namespace {

/// A layout: the clock's lettering.
constexpr char FONT_PATH[] = "font/time/time_img";
constexpr float DEF_SCALE = 0.5f;
constexpr float WIDTH = 260;
constexpr float HEIGHT = 50;
constexpr float FLICKER_TIME = 1;
constexpr int kMinute = 60;
constexpr int kHour = 3600;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

void TimeBar::init(ObjectRef obj) {
    baseInit(obj);
    obj->localPosition = {0, 0};
    obj->size = {WIDTH, HEIGHT};
    m_txtTime = ResMgr::load(FONT_PATH, obj);
    setScale(DEF_SCALE);
}

void TimeBar::setScale(float scale) {
    m_obj->setScale(scale);
}

void TimeBar::setType(Type type) {
    m_type = type;
    setTime(m_sTime);
}

void TimeBar::setTime(int sTime) {
    m_sTime = sTime;
    m_txtTime->component<Text>()->text = getTimeStr();
}

std::string TimeBar::getTimeStr() const {
    int hours = m_sTime / kHour;
    // In 12-hour form 13:05 shows as "01:05", while 12 and 0 stay as they are.
    if (m_type == Type::h12 && hours > 12) hours -= 12;
    // 25500 s gives 7 hours and a rest of 300 s, so "07:05". Odd seconds are dropped.
    return twoDigits(hours) + ":" + twoDigits(m_sTime % kHour / kMinute);
}

int TimeBar::toSeconds(const std::string& time) {
    // The first `stoi` stops at the colon, so "07:05" gives 25200 + 300 = 25500. It throws where
    // no number is found.
    return std::stoi(time) * kHour + std::stoi(time.substr(time.find(':') + 1)) * kMinute;
}

void TimeBar::flicker(Action onComplete, int flickerCount) {
    if (flickerCount > 0) m_flickerCount = flickerCount;
    // Each flicker is a fade out and a fade in: 3 flickers make six fades of 1/6 s.
    const float fadeTime = FLICKER_TIME / static_cast<float>(2 * m_flickerCount);
    const Tween fades = Tween::sequence(this);
    for (int i = 0; i < m_flickerCount; ++i) {
        fades.append(Tween::fade(m_txtTime, 0, fadeTime)).append(Tween::fade(m_txtTime, 1, fadeTime));
    }
    if (onComplete) fades.onComplete(this, std::move(onComplete));
}

void TimeBar::animTimeTo(const std::string& endTimeStr, int step, float stepTime, Action onComplete) {
    Kit::after(this, stepTime, [=, this] {
        const int end = toSeconds(endTimeStr);
        // From 07:00 to 07:05 by 120 s, the ticks give 25200 + 120 = 25320, then 25440, then 25500
        // instead of 25560, and the callback runs in that third tick.
        setTime(std::min(m_sTime + step, end));
        if (m_sTime < end) {
            animTimeTo(endTimeStr, step, stepTime, onComplete);
        } else if (onComplete) {
            onComplete();
        }
    });
}

}  // namespace lumo

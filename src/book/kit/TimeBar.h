#pragma once

#include "core/ui/BaseUI.h"

namespace lumo {

/// A time of day, written as "07:05", that can flicker and run on to a later time.
class TimeBar : public UIWidget {
public:
    enum class Type { h12, h24 };

    void init(ObjectRef obj);
    void setScale(float scale);
    void setType(Type type);
    /// In seconds since midnight, or as hours, a colon and minutes.
    void setTime(int sTime);
    void setTime(const std::string& time) { setTime(toSeconds(time)); }
    std::string getTimeStr() const;
    static int toSeconds(const std::string& time);

    /// Takes a second. A count of 0 repeats the last one, which is 3 at first.
    void flicker(Action onComplete, int flickerCount = 0);
    /// Advances by `step` seconds every `stepTime`, and never beyond the end.
    void animTimeTo(const std::string& endTimeStr, int step, float stepTime, Action onComplete);

private:
    ObjectRef m_txtTime;
    Type m_type = Type::h24;
    int m_sTime = 0;
    int m_flickerCount = 3;
};

}  // namespace lumo

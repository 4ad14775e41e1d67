#pragma once

#include "book/Page.h"

namespace lumo {

/// The second page of a topic: a big picture for each of its two games.
class GameChoosePage : public SimplePage {
public:
    ResModel getModel() override;
    void onInit(ObjectRef root) override;
    void onFocus() override;

protected:
    void setBg(std::string_view bgPath);
    void setG1AndG2(std::string_view g1Path, std::string_view g2Path);

private:
    ObjectRef m_btnG1;
    ObjectRef m_btnG2;
    bool m_bInit = false;
};

}  // namespace lumo

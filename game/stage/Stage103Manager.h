#pragma once

#include "game/stage/Stage102Manager.h"

namespace game {

// As stage 102, but only a drop of the "Rectangle Overall" item opens the second guide.
class Stage103Manager : public Stage102Manager {
public:
    static inline const std::string GUIDED_ITEM_NAME = "Rectangle Overall";

protected:
    bool OpensSecondGuide(const Item& item) const override;
};

}  // namespace game

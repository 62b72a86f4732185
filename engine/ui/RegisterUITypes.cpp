/*
 * Ties the type names used in scene files to the UI component classes. The strings are independent
 * of the C++ identifiers, so changing one breaks scenes that use it, while renaming a class does
 * not.
 */
#include "engine/ui/RegisterUITypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUITypes() {
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<Image>("Image");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<Slider>("Slider");
    TypeRegistry::Register<ScrollRect>("ScrollRect");
}

}  // namespace engine

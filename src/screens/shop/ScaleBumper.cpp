/*
 * Puts the target's scale back to 1 on both axes, whatever it was before, then destroys the
 * bumper's own object even if the target is gone.
 */
#include "screens/shop/ScaleBumper.h"

#include "engine/GameObject.h"

namespace korv::screens::shop {

void ScaleBumper::Describe(engine::TypeBuilder& type) {
    type.Handler("Reset", &ScaleBumper::Reset).Property("transformObject", &ScaleBumper::transformObject);
}

void ScaleBumper::Reset() {
    if (engine::GameObject* object = transformObject.Get())
        object->GetTransform().scale = {1, 1};
    Destroy(Owner());
}

}  // namespace korv::screens::shop

/*
 * Attaches the handler at construction, so native messages have a receiver.
 */
#include "services/native/SDKManager.h"

#include "engine/scene/Object.h"
#include "services/native/CallbackHandler.h"

SDKManager::SDKManager() {
  engine::Object::Create("CallbackHandler").AddComponent<CallbackHandler>();
}

/*
 * Hands a recycled diamond back to FloatItemMgr under its concrete type.
 */
#include "economy/float/FloatDiamond.h"

#include "economy/float/FloatItemMgr.h"

void FloatDiamond::OnRecycle() {
  FloatItemMgr::Instance().Recycle<FloatDiamond>(*this);
}

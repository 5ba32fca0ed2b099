#include "platform/usb/bulk.h"

#include "platform/files/file_system.h"

#include <cstdlib>

CUsbBulk::CUsbBulk() : m_folder(std::getenv("QZ_REMOTE")) {}

bool CUsbBulk::IsConnected() const
{
    return !m_folder.IsEmpty() && FolderExists(m_folder);
}

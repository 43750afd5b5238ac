-- Drives Neovim's own LSP client against "ravnpen --lsp" and writes what it got as JSON.
-- Every wait polls with a generous limit, so a loaded machine is slow but never wrong.
local ravnpen = os.getenv("LSP_RAVNPEN")
local script = os.getenv("LSP_SCRIPT")
local resultFile = os.getenv("LSP_RESULT")
local limit = 60000
local out = {}

local function finish()
  local f = io.open(resultFile, "w")
  f:write(vim.fn.json_encode(out))
  f:close()
  vim.cmd("qall!")
end

local function diagnostics(buf)
  local list = {}
  for _, d in ipairs(vim.diagnostic.get(buf)) do
    table.insert(list, { line = d.lnum, column = d.col, code = d.code, message = d.message,
                         severity = d.severity })
  end
  return list
end

local function request(buf, method, line, character)
  local params = { textDocument = vim.lsp.util.make_text_document_params(buf),
                   position = { line = line, character = character } }
  local answers = vim.lsp.buf_request_sync(buf, method, params, limit)
  for _, a in pairs(answers or {}) do
    if a.result then return a.result end
  end
  return vim.NIL
end

local ok, err = pcall(function()
  local client = vim.lsp.start_client({ name = "ravnpen", cmd = { ravnpen, "--lsp" },
                                        root_dir = vim.fn.fnamemodify(script, ":h") })
  vim.cmd("edit " .. vim.fn.fnameescape(script))
  local buf = vim.api.nvim_get_current_buf()
  vim.lsp.buf_attach_client(buf, client)
  out.attached = vim.wait(limit, function()
    local c = vim.lsp.get_client_by_id(client)
    return c ~= nil and c.initialized == true
  end, 50)
  vim.wait(limit, function() return #vim.diagnostic.get(buf) > 0 end, 50)
  out.before = diagnostics(buf)

  local lines = vim.api.nvim_buf_get_lines(buf, 0, -1, false)
  local last = #lines - 1
  local completion = request(buf, "textDocument/completion", last, #lines[#lines])
  out.completion = {}
  for _, item in ipairs(completion.items or completion) do
    table.insert(out.completion, { label = item.label, detail = item.detail,
      documentation = type(item.documentation) == "table" and item.documentation.value
                      or item.documentation })
  end
  -- Positions in the script: see the test.
  out.hover = request(buf, "textDocument/hover", 2, 5)
  out.definition = request(buf, "textDocument/definition", 6, 2)

  -- Type an edit: the line "Dim a, a" goes, and with it its report.
  local count = #out.before
  vim.api.nvim_buf_set_lines(buf, 7, 8, false, {})
  vim.wait(limit, function() return #vim.diagnostic.get(buf) ~= count end, 50)
  out.after = diagnostics(buf)
  out.afterText = table.concat(vim.api.nvim_buf_get_lines(buf, 0, -1, false), "\n") .. "\n"

  vim.lsp.stop_client(client)
  vim.wait(limit, function() return vim.lsp.get_client_by_id(client) == nil end, 50)
end)
if not ok then out.error = tostring(err) end
finish()
